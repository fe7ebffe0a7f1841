/*
 * Draws an answer as three layers, skin, letter and label, and switches its look by outcome. The
 * show methods store a skin name and the enabled state, then refresh() picks the texture, as it
 * does for a press. The bomb effect moves only the label, so letter and skin stay in place while
 * the text is exchanged.
 */
#include "part/AnswerButton.h"

#include "core/Assets.h"
#include "engine/motion/Tween.h"
#include "engine/text/TextField.h"
#include "theme/QuorvaneTheme.h"

#include <cmath>

using namespace engine;

namespace quorvane {
namespace {

/// Shares of the button's size.
constexpr double LETTER_WIDTH = 0.156;
constexpr double LABEL_X = 0.2;
constexpr double LABEL_WIDTH = 0.77;
constexpr double LABEL_HEIGHT = 0.86;

constexpr double SLIDE_SECONDS = 0.8;

TextFormat labelFormat() {
    TextFormat format = QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize, 0x000000, HAlign::Left);
    format.bold = true;
    return format;
}

} // namespace

// The initialisers lean on the header's field order: the skin reads _skinName, which is declared
// before it.
AnswerButton::AnswerButton(Assets& assets, double width, double height)
    : ButtonBase(width, height), _assets(assets), _skinName(Key::skin9_grey_round),
      _labelX(std::trunc(LABEL_X * width)), _skin(add<SlicedImage>(assets.getScale9Texture(_skinName), width, height)),
      _letter(add<TextField>(LETTER_WIDTH * width, height, "",
                             QuorvaneTheme::semibold(1.38 * QuorvaneTheme::bigFontSize))),
      _label(add<TextField>(LABEL_WIDTH * width, LABEL_HEIGHT * height, "", labelFormat())) {
    _label.setName("label");
    _label.setPosition(_labelX, std::trunc((height - _label.height()) / 2));
}

void AnswerButton::setLetterID(int id) {
    _letter.setText(id >= 0 && id <= 3 ? std::string(1, static_cast<char>('A' + id)) : "");
}

void AnswerButton::setLabel(std::string label) {
    _label.setText(std::move(label));
}

void AnswerButton::showCorrect() {
    show(Key::skin9_green_round, false);
}

void AnswerButton::showIncorrect() {
    show(Key::skin9_red_round, false);
}

void AnswerButton::showNormal() {
    // The other two states leave the opacity as it is.
    setAlpha(1);
    show(Key::skin9_grey_round, true);
}

// The text is emptied once the slide ends, so a new one set before that would be wiped.
void AnswerButton::bombAnimation(double delaySeconds) {
    tween(_label, SLIDE_SECONDS)
        .x(_labelX + QuorvaneTheme::stageWidth)
        .easing(ease::quintIn)
        .delay(delaySeconds)
        .onComplete([this] { setLabel(""); });
}

// Only moves the label back to its resting x; the text has to come from setLabel().
void AnswerButton::setLabelAfterBombAnimation(double delaySeconds) {
    tween(_label, SLIDE_SECONDS).x(_labelX).easing(ease::quintOut).delay(delaySeconds);
}

void AnswerButton::show(const char* skinName, bool enabled) {
    _skinName = skinName;
    setEnabled(enabled);
    refresh();
}

void AnswerButton::refresh() {
    // A press shows yellow over any state, and the stored name brings the former skin back on
    // release.
    _skin.setSkin(_assets.getScale9Texture(isPressed() ? Key::skin9_yellow_round : _skinName));
}

} // namespace quorvane
