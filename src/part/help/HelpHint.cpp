/*
 * Explains something on a scene by darkening all but one rectangle and letting a teacher picture
 * present a text bubble. showHint() builds the parts in order: overlay, teacher, bubble. Later
 * calls to showOverlay() and showHintMsg() can move the opening or swap the text while the teacher
 * stays where he is. A tap only dispatches HINT_OVER; the parts fade when disappear() is called,
 * directly or through disappearCurrent().
 */
#include "part/help/HelpHint.h"

#include "core/Assets.h"
#include "engine/display/Quad.h"
#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Unicode.h"
#include "engine/text/TextField.h"
#include "scene/Scene.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr Color OVERLAY_COLOR = 0x282828;
constexpr double OVERLAY_ALPHA = 0.65;
constexpr Color TEXT_COLOR = 0x282828;
// Counted in characters. A text of exactly 120 still gets the low bubble of 200 design units, one
// of 121 the high one of 350.
constexpr int LONGEST_SHORT_TEXT = 120;
constexpr double TEXT_DELAY_SECONDS = 0.4;
/// The bubble picture's outline: 5 of its 100 pixels. Its corners are drawn at the picture's own size, so the outline
/// is that share of the picture on every stage, whatever the design lengths are multiplied by.
constexpr double BUBBLE_OUTLINE_SHARE = 0.05;
/// Pixels that a line may run past its text field, which lets a text fit a width measured from it and rounded down.
constexpr double LINE_LEEWAY = 1;

// Stops the object's running tweens first, as they would work against the fade, and disposes of it
// at the end. The tween is returned so that a caller can add a movement.
Tween& fadeAway(DisplayObject& object, double seconds) {
    killTweensOf(object);
    return tween(object, seconds).alpha(0).onComplete([&object] { object.dispose(); });
}

} // namespace

HelpHint::HelpHint(const Scene& scene) : _screenSize{scene.stageWidth, scene.stageHeight}, _overlay(add<Container>()) {
    _overlay->setAlpha(0);
    for (std::size_t i = 0; i < _shades.size(); ++i) {
        // Created without a size; redrawOverlay() stretches the four around the opening.
        _shades[i] = &_overlay->add<Quad>(0, 0, OVERLAY_COLOR);
        _shades[i]->setName("r" + std::to_string(i + 1));
    }
    on(TOUCH, *this, [this](const TouchEvent& event) {
        // Taps count only between showHintMsg() and disappear(), which switch the flag on and off.
        if (_listening && event.touchOn(*this, TouchPhase::Ended))
            dispatch(HINT_OVER);
    });
}

HelpHint& HelpHint::showHint(Scene& scene, const std::string& text, const Rect& focus, Vertical vertical,
                             Horizontal horizontal) {
    auto& hint = scene.add<HelpHint>(scene);
    hint.showOverlay(focus);
    hint.showHintMsg(text, vertical, horizontal);
    // Remembers the newest hint for disappearCurrent().
    _current = hint;
    return hint;
}

void HelpHint::disappearCurrent() {
    // Emptied before use, so a second call finds nothing and does nothing.
    if (const auto hint = std::exchange(_current, {}))
        hint->disappear();
}

void HelpHint::showOverlay(const Rect& focus, double margin) {
    if (!_overlay)
        return;
    // An empty focus gets no margin and becomes a zero rectangle at the origin. The third shade
    // then covers the whole screen and there is no opening.
    const Rect hole = focus.isEmpty() ? Rect() : focus.inflated(margin);
    // Starts as a slit of no width in the middle of the opening: for one from 100 to 300, x is 200
    // and the tween below takes it to x = 100 and width 200.
    _focusRect = {hole.center().x, hole.y, 0, hole.height};
    // Lays out the shades at once, so that they are right before the tween's first update.
    redrawOverlay();

    // Both tweens below belong to the overlay, so this stops those of an earlier call before they
    // can pull the opening back.
    killTweensOf(*_overlay);
    tween(*_overlay, 0.5).alpha(OVERLAY_ALPHA);
    tween(*_overlay, 0.4)
        .value(_focusRect.x, hole.x)
        .value(_focusRect.width, hole.width)
        .easing(ease::backOut)
        .onUpdate([this] { redrawOverlay(); });
}

// The left and right shades take the full height, the other two just the opening's width, so none
// overlap. On a screen of 800 by 600 with an opening at 100, 200 of 300 by 150, they are 100 by
// 600, 300 by 200, 400 by 600 and 300 by 250.
void HelpHint::redrawOverlay() {
    const Rect& hole = _focusRect;
    _shades[0]->setRect({0, 0, hole.x, _screenSize.y});
    _shades[1]->setRect({hole.x, 0, hole.width, hole.y});
    _shades[2]->setRect({hole.right(), 0, _screenSize.x - hole.right(), _screenSize.y});
    _shades[3]->setRect({hole.x, hole.bottom(), hole.width, _screenSize.y - hole.bottom()});
}

void HelpHint::showHintMsg(const std::string& text, Vertical vertical, Horizontal horizontal) {
    const double scale = Assets::gfxScale;
    // The teacher comes once. For later messages the horizontal choice has no effect, and the
    // vertical one only decides on which side of him the bubble goes.
    if (!_teacher)
        bringTeacher(vertical, horizontal);
    hideText();

    const double height = std::trunc((unicode::length(text) > LONGEST_SHORT_TEXT ? 350 : 200) * scale);
    auto& bubble = add<Container>();
    const SlicedTexture& skinTexture = Game::getInstance().assets().getScale9Texture(Key::matchsame_skin9, 0.48);
    auto& skin = bubble.add<SlicedImage>(skinTexture, std::trunc(_screenSize.x - 10 * scale), height);
    skin.setX(wholeHalf(_screenSize.x - skin.width()));
    // A full line keeps a stroke's width of the bubble's inside clear of its outline on either side.
    const double margin = 2 * BUBBLE_OUTLINE_SHARE * skinTexture.texture.width() + LINE_LEEWAY / 2;
    // With a skin picture 100 pixels wide the margin is 2 * 0.05 * 100 + 0.5 = 10.5, so the field
    // is 21 narrower than the skin.
    auto& field = bubble.add<TextField>(skin.width() - 2 * margin, height, text,
                                        QuorvaneTheme::semibold(QuorvaneTheme::smallFontSize, TEXT_COLOR));
    field.setX(skin.x() + margin);
    bubble.setAlpha(0);
    // Uses the teacher's recorded resting place, since he may still be in flight. At scale 1, a
    // teacher at the top whose place ends at 300 gets the bubble at 325; otherwise it goes above
    // him, with 10 units between.
    bubble.setY(std::trunc(vertical == Vertical::Top ? _teacherPlace.bottom() + 25 * scale
                                                     : _teacherPlace.y - height - 10 * scale));
    _bubble = bubble;
    _listening = true;

    delayedCall(bubble, TEXT_DELAY_SECONDS, [this] { showText(); });
    if (_teacherHasLanded)
        showText();
}

void HelpHint::bringTeacher(Vertical vertical, Horizontal horizontal) {
    Image& teacher = addChild(Game::getInstance().assets().makeImage(Key::profesor));
    _teacher = teacher;
    // Left and Top need no move, as the picture starts at 0. On the right a tenth of its width
    // stays free: 200 wide on a screen of 800, it stands at 580.
    if (horizontal != Horizontal::Left)
        teacher.setX(horizontal == Horizontal::Center ? wholeHalf(_screenSize.x - teacher.width())
                                                      : std::trunc(_screenSize.x - 1.1 * teacher.width()));
    if (vertical != Vertical::Top)
        teacher.setY(vertical == Vertical::Center ? wholeHalf(_screenSize.y - teacher.height())
                                                  : std::trunc(_screenSize.y - 1.1 * teacher.height()));
    // Recorded before the flight is set up, so it holds the resting place and not a point on the
    // way.
    _teacherPlace = teacher.bounds();

    const double scale = Assets::gfxScale;
    Tween& flight = tween(teacher, 0.7);
    // A vertically centred teacher flies in from the side, from the right only if he stands there.
    // The others come from the edge they stand at, 400 design units further out.
    if (vertical == Vertical::Center)
        flight.x(horizontal == Horizontal::Right ? teacher.x() + 500 * scale : -500 * scale);
    else
        flight.y(teacher.y() + (vertical == Vertical::Top ? -400 : 400) * scale);
    // from() makes the values above the start of the flight, and the place set earlier its end.
    flight.from().easing(ease::backOut).onComplete([this] { _teacherHasLanded = true; });
}

void HelpHint::showText() {
    // The rise is relative to where the bubble stands at this moment. Without a bubble there is
    // nothing to show.
    if (_bubble)
        tween(*_bubble, 0.5).alpha(1).y(_bubble->y() - 15 * Assets::gfxScale);
}

// Lets go of the bubble before fading it, so that showText() no longer reaches it and a new one
// can take its place.
void HelpHint::hideText() {
    if (const auto bubble = std::exchange(_bubble, {}))
        fadeAway(*bubble, 0.25).y(bubble->y() - 50 * Assets::gfxScale);
}

// Stops listening first, so a tap during the fade reports nothing. Each part is released as it
// starts to fade, which makes a repeated call harmless and lets showOverlay() see that the overlay
// has gone.
void HelpHint::disappear() {
    _listening = false;
    if (const auto overlay = std::exchange(_overlay, {}))
        fadeAway(*overlay, 0.4);
    if (const auto teacher = std::exchange(_teacher, {}))
        fadeAway(*teacher, 0.3);
    hideText();
}

} // namespace quorvane
