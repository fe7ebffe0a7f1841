#pragma once

#include "engine/display/Container.h"

namespace quorvane {

/// A group of pictures that acts as one large button: it shrinks slightly about its pivot while it is pressed, and
/// dispatches TRIGGERED when the finger is lifted on it.
class PressZone : public engine::Container {
public:
    PressZone();

    /// The scale when it is not pressed, which it takes on at once.
    void setNormalScale(double scale);

protected:
    /// Whether a point in its own coordinates is on it; by default, anywhere in the box around its content.
    virtual bool covers(engine::Point point) const { return localBounds().contains(point); }

private:
    DisplayObject* hitTestContent(engine::Point point) final { return covers(point) ? this : nullptr; }
    void handleTouch(const engine::TouchEvent& event);

    double _normalScale = 1;
};

} // namespace quorvane
