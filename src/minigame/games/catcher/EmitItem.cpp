/*
 * Makes a brain above the screen with a random sideways throw. Its movement lives in `flight`,
 * which update() advances and copies to the image, until sink() lets a tween take over and dispose
 * of it.
 */
#include "minigame/games/catcher/EmitItem.h"

#include "core/Assets.h"
#include "core/Key.h"
#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"

namespace quorvane {
namespace {

constexpr double MAX_THROW_SPEED_X = 850;
constexpr double THROW_SPEED_Y = 70;
constexpr double GRAVITY = 855;
constexpr double SINK_SECONDS = 1.5;
constexpr double MIN_SINK_DEPTH = 100;
constexpr double MAX_SINK_DEPTH = 170;

} // namespace

EmitItem::EmitItem(double startX, const Assets& assets) : Image(assets.getTextureFromAtlas(Key::catcher_brain)) {
    centerPivot();
    setScale(Assets::scaleFromSet);
    // The pivot is the centre, so the lower edge starts half a height above the screen. Width and
    // height are read after scaling.
    setPosition(startX, -height());
    flight = {.center = position(),
              .size = {width(), height()},
              .speedX = engine::runtime().random().between(-MAX_THROW_SPEED_X, MAX_THROW_SPEED_X) * Assets::gfxScale,
              .speedY = THROW_SPEED_Y * Assets::gfxScale,
              .gravity = GRAVITY * Assets::gfxScale};
}

void EmitItem::update(double seconds, double leftWall, double rightWall) {
    flight.update(seconds);
    flight.bounceBetween(leftWall, rightWall);
    setPosition(flight.center);
}

// Needs updates to end, which the caller ensures by clearing `active`; otherwise they would put
// the image back to the flight's position.
void EmitItem::sink() {
    const double depth = engine::runtime().random().between(MIN_SINK_DEPTH, MAX_SINK_DEPTH) * Assets::gfxScale;
    engine::tween(*this, SINK_SECONDS).y(y() + depth).alpha(0).easing(engine::ease::sineOut).onComplete([this] {
        dispose();
    });
}

} // namespace quorvane
