#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

/// Follows the first finger on a control and tells what it means: whether the control looks pressed, and whether it
/// has been tapped, that is, released over it.
class PressTracker {
public:
    /// True when this event completes a tap within `area`, a rectangle of the stage. A control that slides in moves
    /// under a still finger between the press and the release, so a release also counts where the control was pressed.
    bool update(const TouchEvent& event, const DisplayObject& control, const Rect& area) {
        const Touch* touch = _finger ? event.touchWithId(*_finger) : nullptr;
        if (!touch) {
            touch = event.touchOn(control, TouchPhase::Began);
            _pressedArea = area;
        }
        _finger = touch && touch->isDown() ? std::optional(touch->id) : std::nullopt;
        const bool inside = touch && (area.contains(touch->position) || _pressedArea.contains(touch->position));
        _pressed = inside && touch->isDown();
        return inside && touch->phase == TouchPhase::Ended;
    }

    bool isPressed() const { return _pressed; }
    void reset() { *this = {}; }

private:
    std::optional<int> _finger;
    /// Where the control was when the finger came down.
    Rect _pressedArea;
    bool _pressed = false;
};

} // namespace engine
