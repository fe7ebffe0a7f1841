/*
 * Draws the tank centred on its own x origin, so that setX() places its middle, and follows the
 * motion on each frame once started. Caught brains are taken in as its own, and tweens bring them
 * to their resting places.
 */
#include "minigame/games/catcher/CatchContainer.h"

#include "core/Assets.h"
#include "core/Key.h"
#include "engine/display/SlicedImage.h"
#include "engine/motion/Tween.h"

namespace quorvane {
namespace {

constexpr double END_SLICE = 30;
constexpr double MIDDLE_SLICE = 95;

constexpr int BRAINS_PER_ROW = 5;
constexpr double SETTLED_SCALE = 0.28;
/// From one settled brain to the next, in their own sizes.
constexpr engine::Point SETTLED_PITCH{1.1, 1.5};
constexpr double DIVE_SECONDS = 1;
constexpr double SHRINK_DELAY_SECONDS = 0.3;
constexpr double SHRINK_SECONDS = 1.2;

} // namespace

CatchContainer::CatchContainer(double containerWidth, double areaWidth, double groundY, Assets& assets)
    : _motion(containerWidth, areaWidth) {
    auto& tank = add<engine::SlicedImage>(
        assets.getScale3Texture(Key::catcher_container3, END_SLICE, MIDDLE_SLICE, engine::Direction::Horizontal));
    tank.setWidth(containerWidth);
    tank.setX(-containerWidth / 2);
    _size = {containerWidth, tank.height()};
    setPosition(_motion.x(), groundY - _size.y);
}

void CatchContainer::start() {
    _step = onEnterFrame([this](double seconds) {
        _motion.advance(seconds);
        setX(_motion.x());
    });
}

void CatchContainer::addBrain(engine::DisplayObject& brain) {
    // Columns count from the right and rows from the bottom. The seventh brain finds a count of 6
    // and gets column 2, row 2.
    const int column = _brainCount % BRAINS_PER_ROW + 1;
    const int row = _brainCount / BRAINS_PER_ROW + 1;
    ++_brainCount;
    const double restX = _size.x / 2 - column * SETTLED_PITCH.x * SETTLED_SCALE * brain.width();
    const double restY = _size.y - row * SETTLED_PITCH.y * SETTLED_SCALE * brain.height();

    // Converted while the old parent is still known; after adopt() the brain would otherwise jump.
    brain.setPosition(globalToLocal(brain.parent()->localToGlobal(brain.position())));
    adopt(brain);
    // The dive starts at once, while the sideways move and the shrinking begin 0.3 seconds later,
    // so the brain plunges before it drifts to its place.
    engine::tween(brain, DIVE_SECONDS).y(restY).easing(engine::ease::circOut);
    engine::tween(brain, SHRINK_SECONDS).x(restX).scale(SETTLED_SCALE).delay(SHRINK_DELAY_SECONDS);
}

} // namespace quorvane
