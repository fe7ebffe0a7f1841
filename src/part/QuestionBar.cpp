/*
 * Lays a text field over a white band and can fade its text out.
 */
#include "part/QuestionBar.h"

#include "core/Assets.h"
#include "engine/motion/Tween.h"
#include "engine/text/TextField.h"
#include "theme/QuorvaneTheme.h"

#include <cmath>

using namespace engine;

namespace quorvane {
namespace {

constexpr double FADE_SECONDS = 1;

} // namespace

// On a bar of 1010 by 210 the field measures 939.3 by 180.6 and stands at (35, 14), rounded down
// to whole pixels.
QuestionBar::QuestionBar(Assets& assets, double width, double height) {
    add<SlicedImage>(assets.getScale9Texture(Key::white), width, height);
    _field = &add<TextField>((1 - 2 * TEXT_PADDING) * width, (1 - 4 * TEXT_PADDING) * height, "",
                             QuorvaneTheme::semibold(1.1 * QuorvaneTheme::mediumFontSize));
    _field->setName("question");
    _field->setPosition(std::floor(TEXT_PADDING * width), std::floor(2 * TEXT_PADDING * height));
}

void QuestionBar::setText(std::string text) {
    _field->setText(std::move(text));
}

void QuestionBar::bombAnimation() {
    // The alpha returns to 1 once the text is gone; otherwise the next question would stay
    // invisible.
    tween(*_field, FADE_SECONDS).alpha(0).onComplete([this] {
        setText("");
        _field->setAlpha(1);
    });
}

} // namespace quorvane
