#pragma once

#include "engine/render/Geometry.h"
#include "engine/runtime/Owner.h"

#include <optional>
#include <vector>

namespace engine {

class DisplayObject;

/// A touch is Cancelled for an object when it is taken away without a release: a list has begun to scroll under it, or
/// the window was lost.
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger. Positions are on the stage.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position;
    Point previous;
    Point start;
    /// The object under the finger when it came down.
    Ref<DisplayObject> target;

    bool isDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

/// Sent to the target of a touch that changed and then to each of its ancestors, with all current touches.
struct TouchEvent {
    std::vector<Touch> touches;

    /// The first touch that began on `object` or inside it, and is in the given phase if one is given.
    const Touch* touchOn(const DisplayObject& object, std::optional<TouchPhase> phase = std::nullopt) const;
    const Touch* touchWithId(int id) const;
};

/// Sent to the object under the pointer and then to each of its ancestors. Positive notches scroll towards the top.
struct WheelEvent {
    double notches = 0;
};

enum class KeyCode {
    Back,
    Escape,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste
};

struct KeyEvent {
    KeyCode key;
    bool shift = false;
    /// A listener sets this to keep an Escape from also acting as the back key.
    mutable bool used = false;
};

} // namespace engine
