#pragma once

#include "engine/display/DisplayObject.h"

#include <cmath>

namespace quorvane {

enum class Align { LEFT, RIGHT, CENTER, TOP, BOTTOM };

/// Half of a length, rounded down to a whole pixel: the offset that centres something without blurring it.
inline double wholeHalf(double length) {
    return std::floor(std::trunc(length) / 2);
}

/// Places display objects relative to the screen or to a container. A margin is a fraction of the object's own size,
/// and a container only lends its size.
class PositionSetter {
public:
    /// The one instance, set to this size.
    static PositionSetter& getInstance(double width, double height);
    void setDimensions(double width, double height);

    /// Puts the pivot at the object's middle, and that at the middle of the screen.
    void setToCenterPivot(engine::DisplayObject& object) const;
    /// Puts the pivot at the middle of an unscaled object without moving it.
    static void setPivotToCenter(engine::DisplayObject& object);

    void setToCenter(engine::DisplayObject& object) const { setPosition(object, Align::CENTER, Align::CENTER); }
    void setToTopCenter(engine::DisplayObject& object, double margin) const {
        setPosition(object, Align::CENTER, Align::TOP, margin);
    }
    void setPosition(engine::DisplayObject& object, Align horizontal, Align vertical, double margin = 0) const {
        setPositionInContainer(object, horizontal, vertical, w, h, margin);
    }

    static void setToCenterInContainer(engine::DisplayObject& object, const engine::DisplayObject& container) {
        setPositionInContainer(object, Align::CENTER, Align::CENTER, container.width(), container.height());
    }
    static void setToTopCenterInContainer(engine::DisplayObject& object, const engine::DisplayObject& container,
                                          double margin) {
        setPositionInContainer(object, Align::CENTER, Align::TOP, container.width(), container.height(), margin);
    }
    static void setPositionInContainer(engine::DisplayObject& object, Align horizontal, Align vertical,
                                       double containerWidth, double containerHeight, double margin = 0);

    static double getCenter(double size, double containerSize) { return (containerSize - size) / 2; }

    double w = 0;
    double h = 0;
};

} // namespace quorvane
