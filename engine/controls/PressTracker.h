#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

/// Follows the first finger on a control and tells what it means: whether the control looks pressed, and whether it
/// has been tapped, that is, released over it.
class PressTracker {
public:
    /// True when this event completes a tap within `area`, a rectangle of the stage.
    bool update(const TouchEvent& event, const DisplayObject& control, const Rect& area) {
        const Touch* touch = _finger ? event.touchWithId(*_finger) : nullptr;
        if (!touch)
            touch = event.touchOn(control, TouchPhase::Began);
        _finger = touch && touch->isDown() ? std::optional(touch->id) : std::nullopt;
        const bool inside = touch && area.contains(touch->position);
        _pressed = inside && touch->isDown();
        return inside && touch->phase == TouchPhase::Ended;
    }

    bool isPressed() const { return _pressed; }
    void reset() { *this = {}; }

private:
    std::optional<int> _finger;
    bool _pressed = false;
};

} // namespace engine
