/*
 * Plays a timed reveal of an opponent as soon as it is first put on the stage. Everything is
 * scheduled at once: the veil fades in, avatar and star source fall together, and the name fades
 * in above the avatar's resting place. Nothing waits for an earlier step to finish; the steps fit
 * together through the delays alone, so a change to one duration means checking the others.
 */
#include "part/finder/OpponentReveal.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "engine/display/Quad.h"
#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/TextField.h"
#include "flx/BrainUser.h"
#include "game/effects/StarParticles.h"
#include "part/avatar/AvatarRenderer.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double FADE_SECONDS = 0.3;
constexpr double DROP_SECONDS = 2;
// The avatar lands at 0.3 + 2 = 2.3 s, so the name starts to appear 0.2 s before that.
constexpr double NAME_DELAY_SECONDS = 2.1;
constexpr double ON_SHOW_SECONDS = 3;
constexpr double EMISSION_SECONDS = 3;
constexpr double STARS_PER_SECOND = 60;
constexpr double STAR_SPEED_FACTOR = 3;
constexpr double VEIL_ALPHA = 0.8;
constexpr double AVATAR_SCALE = 1.4;

// Design lengths.
constexpr double START_Y = -400;
constexpr Point STAR_SCATTER{40, 300};
constexpr double NAME_HEIGHT = 170;
constexpr double NAME_MARGIN = 50;

} // namespace

// Copies what it shows, so the opponent need not outlive this call.
OpponentReveal::OpponentReveal(const BrainUser& opponent)
    : _opponentName(opponent.name), _avatarConfig(opponent.avatarConfig) {}

void OpponentReveal::onFirstAddedToStage() {
    auto& veil = add<Quad>(QuorvaneTheme::stageWidth, QuorvaneTheme::stageHeight);
    veil.setAlpha(0);
    tween(veil, FADE_SECONDS).alpha(VEIL_ALPHA);
    rainStars();
    // dropAvatar() runs first, as its result is the argument, so the name is added last and lies
    // on top.
    showName(dropAvatar().y);
    // Fires after 0.3 + 2 + 3 = 5.3 s, which leaves 3 s from the landing.
    delayedCall(*this, FADE_SECONDS + DROP_SECONDS + ON_SHOW_SECONDS, [this] { dispatch(COMPLETE); });
}

void OpponentReveal::rainStars() {
    auto& stars = add<StarParticles>(Game::getInstance().assets(), STARS_PER_SECOND);
    stars.emitterX = QuorvaneTheme::stageWidth / 2;
    stars.emitterY = START_Y * Assets::gfxScale;
    stars.SCATTER_X = STAR_SCATTER.x * Assets::gfxScale;
    stars.SCATTER_Y = STAR_SCATTER.y * Assets::gfxScale;
    stars.SPEED_VAR *= STAR_SPEED_FACTOR;
    stars.start(EMISSION_SECONDS);
    // Same delay, duration, easing and end height as the avatar's fall, so the stars' source
    // travels with it. Change both together.
    tween(stars, DROP_SECONDS)
        .value(stars.emitterY, QuorvaneTheme::stageHeight / 2)
        .delay(FADE_SECONDS)
        .easing(ease::backOut);
}

Rect OpponentReveal::dropAvatar() {
    auto& avatar = add<AvatarRenderer>(_avatarConfig);
    avatar.setScale(AVATAR_SCALE * Assets::scaleFromSet);
    // With the pivot in the middle, the position below is the avatar's centre.
    avatar.setPivot(avatar.baseW() / 2.0, avatar.baseH() / 2.0);
    avatar.setPosition(QuorvaneTheme::stageWidth / 2, QuorvaneTheme::stageHeight / 2);
    // Must be read before setY() lifts the avatar out of view, as the name is placed by this box.
    const Rect restingBox = avatar.bounds();
    // The target is the resting height, read while the avatar still stands there. The next line
    // then sets the height from which it falls once the delay is over.
    tween(avatar, DROP_SECONDS).y(avatar.y()).delay(FADE_SECONDS).easing(ease::backOut);
    avatar.setY(START_Y * Assets::gfxScale);
    return restingBox;
}

// Takes the top of the resting avatar as its lower limit. At scale 1 and a limit of 300, the
// label's y is 300 - 50 - 170 = 80.
void OpponentReveal::showName(double bottom) {
    const double margin = NAME_MARGIN * Assets::gfxScale;
    auto& label = add<TextField>(QuorvaneTheme::stageWidth - 2 * margin, NAME_HEIGHT * Assets::gfxScale, _opponentName,
                                 QuorvaneTheme::semibold(QuorvaneTheme::bigFontSize));
    label.setPosition(margin, bottom - margin - label.height());
    label.setAlpha(0);
    tween(label, FADE_SECONDS).alpha(1).delay(NAME_DELAY_SECONDS);
}

} // namespace quorvane
