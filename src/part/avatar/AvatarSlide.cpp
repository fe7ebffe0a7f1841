/*
 * Describes one faded, shrunken state to the side of the object, which leave runs towards and
 * enter runs back from.
 */
#include "part/avatar/AvatarSlide.h"

#include "core/Assets.h"
#include "engine/motion/Tween.h"

namespace quorvane::AvatarSlide {

namespace {

constexpr double DESIGN_DISTANCE = 280;
constexpr double FAR_SCALE = 0.5;

engine::Tween& tweenAway(engine::DisplayObject& object, double offset) {
    return engine::tween(object, SECONDS).x(object.x() + offset).alpha(0).scale(object.scaleX() * FAR_SCALE);
}

} // namespace

double distance() {
    return DESIGN_DISTANCE * Assets::gfxScale;
}

void enter(engine::DisplayObject& object, double offset) {
    // Here from() reverses the tween: an object at x 100 with offset 280 starts at 380 and ends at
    // 100, in its present size and alpha.
    tweenAway(object, offset).from().easing(engine::ease::quadOut);
}

void leave(engine::DisplayObject& object, double offset) {
    // The object must outlive the tween, which holds a reference to it.
    tweenAway(object, offset).easing(engine::ease::quadIn).onComplete([&object] { object.dispose(); });
}

} // namespace quorvane::AvatarSlide
