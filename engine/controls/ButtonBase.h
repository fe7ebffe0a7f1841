#pragma once

#include "engine/controls/PressTracker.h"
#include "engine/display/Container.h"

namespace engine {

/// What all buttons share: while enabled, a touch that begins on one and ends on it, or where it was when pressed,
/// dispatches TRIGGERED.
class ButtonBase : public Panel {
public:
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isPressed() const { return _tracker.isPressed(); }

    void describe(NodeInfo& info) const override { info.enabled = _enabled; }

protected:
    ButtonBase(double width, double height);

    /// Brings the look up to date with isPressed() and isEnabled().
    virtual void refresh() = 0;
    virtual void trigger() { dispatch(TRIGGERED); }

private:
    PressTracker _tracker;
    bool _enabled = true;
};

} // namespace engine
