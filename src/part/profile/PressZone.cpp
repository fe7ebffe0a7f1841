#include "part/profile/PressZone.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double PRESSED_SCALE = 0.97;

} // namespace

PressZone::PressZone() {
    on(TOUCH, *this, [this](const TouchEvent& event) { handleTouch(event); });
}

void PressZone::setNormalScale(double scale) {
    _normalScale = scale;
    setScale(scale);
}

void PressZone::handleTouch(const TouchEvent& event) {
    // The finger is judged against the full size, or a press near the edge would slip off as the zone shrinks.
    setScale(_normalScale);
    const Touch* touch = event.touchOn(*this);
    if (!touch || !covers(globalToLocal(touch->position)))
        return;
    if (touch->isDown())
        setScale(PRESSED_SCALE * _normalScale);
    else if (touch->phase == TouchPhase::Ended)
        dispatch(TRIGGERED);
}

} // namespace quorvane
