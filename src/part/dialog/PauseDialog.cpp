/*
 * Runs a countdown during a pause and asks to resume when it is over. Each frame `countDown`
 * narrows the band and moves the gloves with it, until `clap` ends the frame updates, plays the
 * closing animation and schedules the resume request. The buttons, the timer and `close` all go
 * through `report`, which lets only the first event out. Neither the buttons nor the timer make
 * the dialog disappear; that is left to whoever hears the event.
 */
#include "part/dialog/PauseDialog.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/LocalKey.h"
#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/TextField.h"
#include "game/effects/StarParticles.h"
#include "theme/QuorvaneTheme.h"
#include "utils/PositionSetter.h"

using namespace engine;

namespace quorvane {
namespace {

// The clap comes after 3.5 seconds, the stars fly for 0.75, and the resume request follows 2
// seconds after the clap, about 5.5 seconds after the start.
constexpr double CLAP_AT_SECONDS = 0.7 * PauseDialog::TIME_OUT_SEC;
constexpr double STARS_SECONDS = 0.15 * PauseDialog::TIME_OUT_SEC;
constexpr double RESUME_AFTER_CLAP_SECONDS = 0.4 * PauseDialog::TIME_OUT_SEC;
constexpr double CLAP_SECONDS = 0.25;
constexpr double BAND_FADE_SECONDS = 0.15;

constexpr double BAND_EXTRA_PIXELS = 20;
constexpr Color WARNING_COLOR = 0xFF0000;

} // namespace

void PauseDialog::draw() {
    BaseDialog::draw();
    drawBackground();
    const double scale = Assets::gfxScale;

    Image& mascot = addChild(assets.makeImage(Key::mascot_pause));
    // The dialog is smaller on a tablet, and the buttons must still fit under the picture.
    mascot.setScale(Assets::scaleFromSet * Assets::dpiCorrection);
    mascot.setPosition(wholeHalf(setW - mascot.width()), 35 * scale);
    drawCountdown(mascot.bounds().bottom() + 45 * scale);

    // Each element is placed from the bottom edge of the one above, so the order of these calls
    // matters; `_band` exists only after `drawCountdown`.
    const double resumeBottom = addButton(LocalKey::RESUME, EVENT_RESUME, _band->y() + 85 * scale);
    const double exitBottom = addButton(LocalKey::EXIT, EVENT_EXIT, resumeBottom + 32 * scale);
    if (_inChallenge)
        drawWarning(exitBottom);
}

void PauseDialog::drawCountdown(double top) {
    _band = &add<SlicedImage>(assets.getScale3Texture(Key::pause_box3, 10, 10, Direction::Horizontal));
    _band->setHeight(_band->height() * Assets::scaleFromSet);
    _band->setY(top);
    for (DisplayObject*& glove : _gloves) {
        glove = &addChild(assets.makeImage(Key::pause_glove));
        glove->centerPivot();
        glove->setY(top);
    }
    // The pivot is centred, so a negative scale mirrors the second glove in place and the two face
    // each other.
    _gloves[1]->setScaleX(-_gloves[1]->scaleX());
    // A first layout gives band and gloves their horizontal places before any frame has passed.
    layOutBand();
    _countdown = onEnterFrame([this](double seconds) { countDown(seconds); });
}

double PauseDialog::addButton(const char* textKey, Event<> event, double top) {
    ButtonStyle style;
    style.normal = assets.getScale9Texture(Key::skin9_grey_round);
    style.pressed = assets.getScale9Texture(Key::skin9_yellow_round);
    style.labelFormat = QuorvaneTheme::bigFontDarkTextFormat;
    style.labelFormat.hAlign = HAlign::Left;
    style.padding = 45 * Assets::gfxScale;
    style.labelOffsetX = 20 * Assets::gfxScale;

    auto& button = add<SkinnedButton>(style);
    button.setLabel(Game::text(textKey));
    button.setSize(0.81 * setW, std::trunc(style.labelFormat.size + 2 * style.padding));
    button.setPosition(wholeHalf(setW - button.width()), std::trunc(top));
    button.on(TRIGGERED, *this, [this, event] { report(event); });
    return button.bounds().bottom();
}

void PauseDialog::drawWarning(double top) {
    // The warning fills the height that is left below the exit button.
    auto& warning = add<TextField>(std::floor(0.9 * setW), setH - top, Game::text(LocalKey::EXIT_CHALLENGE_WARNING),
                                   QuorvaneTheme::regular(QuorvaneTheme::smallFontSize, WARNING_COLOR));
    warning.setPosition(0.05 * setW, top);
    warning.setTouchable(false);
}

void PauseDialog::layOutBand() {
    // For a `setW` of 1000 the band is 920 wide at the start, 470 after 2.5 seconds and 290 at
    // 3.5. The clap comes before the time runs out, so the width stays positive.
    const double width = 0.9 * setW * (1 - _timeElapsed / TIME_OUT_SEC) + BAND_EXTRA_PIXELS;
    _band->setWidth(width);
    _band->setX((setW - width) / 2);
    _gloves[0]->setX(_band->x() - 20 * Assets::gfxScale);
    _gloves[1]->setX(_band->x() + width + 20 * Assets::gfxScale);
}

void PauseDialog::countDown(double seconds) {
    // The layout uses the time before this frame is added, so it never sees more than
    // `CLAP_AT_SECONDS`.
    layOutBand();
    _timeElapsed += seconds;
    if (_timeElapsed > CLAP_AT_SECONDS)
        clap();
}

void PauseDialog::clap() {
    // If the frame updates went on, they would overwrite the positions that the tweens set and
    // start the clap anew each frame.
    _countdown.cancel();
    const double middle = setW / 2;
    auto& stars = add<StarParticles>(assets);
    stars.setPosition(middle, _gloves[0]->y());
    stars.start(STARS_SECONDS);

    // The gloves stop 60 units to either side of the middle while the band shrinks into it.
    tween(*_gloves[0], CLAP_SECONDS).x(middle - 60 * Assets::gfxScale).easing(ease::quadIn);
    tween(*_gloves[1], CLAP_SECONDS).x(middle + 60 * Assets::gfxScale).easing(ease::quadIn);
    tween(*_band, BAND_FADE_SECONDS).x(middle).width(0).alpha(0).easing(ease::quadIn);
    delayedCall(*this, RESUME_AFTER_CLAP_SECONDS, [this] { callResume(); });
}

void PauseDialog::close() {
    // Closing counts as a wish to resume, unless an event has already been reported.
    callResume();
    disappear();
}

void PauseDialog::report(Event<> event) {
    // The flag is set before the dispatch, so a listener that calls back in can't cause a second
    // event. If the player taps exit during the clap, the delayed resume request is dropped here.
    if (!std::exchange(_hasReported, true))
        dispatch(event);
}

} // namespace quorvane
