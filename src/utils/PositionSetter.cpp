/*
 * Places objects by working out one offset for each axis from the object's size and the room it
 * has. The shared instance holds only the screen size, and the static functions do without it.
 */
#include "utils/PositionSetter.h"

using engine::DisplayObject;

namespace quorvane {
namespace {

// With size 100, room 500 and margin 0.1 the near edge gives 10, the far edge 390 and the centre
// 200, where the margin plays no part.
double offsetOnAxis(Align align, Align nearEdge, Align farEdge, double size, double room, double margin) {
    if (align == nearEdge)
        return size * margin;
    if (align == farEdge)
        return room - size * (1 + margin);
    return align == Align::CENTER ? PositionSetter::getCenter(size, room) : 0;
}

} // namespace

PositionSetter& PositionSetter::getInstance(double width, double height) {
    static PositionSetter instance;
    // Earlier references see the new size too, as there is only one instance.
    instance.setDimensions(width, height);
    return instance;
}

void PositionSetter::setDimensions(double width, double height) {
    w = width;
    h = height;
}

void PositionSetter::setToCenterPivot(DisplayObject& object) const {
    setPivotToCenter(object);
    object.setPosition(w / 2, h / 2);
}

void PositionSetter::setPivotToCenter(DisplayObject& object) {
    object.setPivot(wholeHalf(object.width()), wholeHalf(object.height()));
    // This makes up for the shift that the new pivot causes. A second call would move the object
    // again.
    object.setPosition(object.position() + object.pivot());
}

void PositionSetter::setPositionInContainer(DisplayObject& object, Align horizontal, Align vertical,
                                            double containerWidth, double containerHeight, double margin) {
    object.setPosition(offsetOnAxis(horizontal, Align::LEFT, Align::RIGHT, object.width(), containerWidth, margin),
                       offsetOnAxis(vertical, Align::TOP, Align::BOTTOM, object.height(), containerHeight, margin));
}

} // namespace quorvane
