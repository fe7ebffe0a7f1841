#include "part/round/RingingAlarm.h"

#include "core/Assets.h"
#include "engine/motion/Tween.h"

#include <numbers>

using namespace engine;

namespace quorvane {
namespace {

constexpr double TILT_RADIANS = 0.3;
constexpr int NUM_SWINGS = 10;
constexpr double SWING_SECONDS = 0.2;

constexpr int NUM_MARKS = 4;
/// From the clock's centre to a full-grown mark's inner corner, each way, as a share of the clock's width.
constexpr double MARK_DISTANCE = 0.46;
constexpr double MARK_START_SCALE = 0.2;
constexpr double MARK_DELAY_SECONDS = 0.2;
constexpr double MARK_SECONDS = 2.3;

} // namespace

RingingAlarm::RingingAlarm(const Assets& assets) : _clock(add<Image>(assets.getTextureFromAtlas(Key::alarm))) {
    const double distance = MARK_DISTANCE * _clock.width();
    for (int i = 0; i < NUM_MARKS; ++i) {
        // The picture is that of the top right mark; the others are turned about the clock's centre.
        auto& mark = addChildAt(std::make_unique<Image>(assets.getTextureFromAtlas(Key::alarm_lines)), 0);
        mark.setPivot(-distance, mark.height() + 0.8 * distance);
        mark.setRotation(i * std::numbers::pi / 2);
        tween(mark, MARK_SECONDS).scale(MARK_START_SCALE).from().delay(MARK_DELAY_SECONDS).easing(ease::expoOut);
    }
    _clock.centerPivot();
    _clock.setRotation(TILT_RADIANS);
    swing(NUM_SWINGS);
}

void RingingAlarm::swing(int swingsLeft) {
    Tween& movement = tween(_clock, SWING_SECONDS).easing(ease::quadInOut);
    if (swingsLeft == 0)
        movement.rotation(0);
    else
        movement.rotation(swingsLeft % 2 == 0 ? -TILT_RADIANS : TILT_RADIANS).onComplete([=, this] {
            swing(swingsLeft - 1);
        });
}

} // namespace quorvane
