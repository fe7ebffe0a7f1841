/*
 * Feeds touches to the press tracker, redraws the button when its pressed state changes, and
 * triggers it on a completed tap.
 */
#include "engine/controls/ButtonBase.h"

#include <utility>

namespace engine {

ButtonBase::ButtonBase(double width, double height) : Panel(width, height) {
    on(TOUCH, *this, [this](const TouchEvent& event) {
        if (!_enabled)
            return;
        const bool wasPressed = isPressed();
        const bool tapped = _tracker.update(event, *this, stageBounds());
        if (wasPressed != isPressed())
            refresh();
        // Comes after refresh(), so handlers find the button already drawn as released.
        if (tapped)
            trigger();
    });
}

void ButtonBase::setEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    // Forgets the finger, so a press begun before the change cannot end as a tap after it.
    _tracker.reset();
    refresh();
}

} // namespace engine
