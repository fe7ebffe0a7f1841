/*
 * Builds the inputs, buttons, text cards and list rows that the review screens share. The add
 * functions place a new control in the given parent and answer a reference to it, so the parent
 * owns the control and the reference is good only as long as it stays there. Lengths named as
 * design lengths are multiplied by the graphics scale where they are laid out here.
 */
#include "scene/community/ReviewWidgets.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/LocalKey.h"
#include "engine/runtime/Unicode.h"
#include "engine/text/TextField.h"
#include "part/InputStyle.h"
#include "scene/community/ReviewRules.h"
#include "theme/QuorvaneTheme.h"
#include "utils/PositionSetter.h"

using namespace engine;

namespace quorvane {
namespace {

// Design lengths.
constexpr double PADDING = 28;
constexpr double ROW_HEIGHT = 190;
constexpr double ROW_ARROW_HEIGHT = 110;

/// What a row has room for.
constexpr int ROW_CHARACTERS = 120;

Assets& assets() {
    return Game::getInstance().assets();
}

const SlicedTexture& cardSkin() {
    return assets().getScale9Texture(Key::skin9_dialog_back, 0.45);
}

std::string summarise(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    // A text of exactly 120 characters stays whole; one of 121 keeps its first 120 and gains an
    // ellipsis. Line breaks have become spaces by then, so that short lines do not use up the
    // height of the row.
    return unicode::length(text) > ROW_CHARACTERS ? unicode::left(text, ROW_CHARACTERS) + "…" : text;
}

} // namespace

TextInput& addReviewInput(Container& parent, const Rect& place, int maxChars, bool multiline) {
    const TextFormat format = QuorvaneTheme::regular(1.1 * QuorvaneTheme::smallFontSize, REVIEW_INK, HAlign::Left);
    auto& input = parent.add<TextInput>(place.width, place.height, inputStyle(format, PADDING, multiline));
    input.setPosition(place.x, place.y);
    input.setMaxChars(maxChars);
    return input;
}

SkinnedButton& addReviewButton(Container& parent, const Rect& place, const std::string& label, const char* skin,
                               const char* icon) {
    SkinnedButton& button = parent.addChild(QuorvaneTheme::prepareBtn());
    // A copy of the theme's style is changed and set again, so whatever is not replaced here stays
    // as the theme has it.
    ButtonStyle style = button.style();
    style.normal = assets().getScale9Texture(skin);
    style.pressed = assets().getScale9Texture(Key::skin9_grey2_round);
    style.padding = PADDING * Assets::gfxScale;
    button.setStyle(std::move(style));
    button.setPosition(place.x, place.y);
    button.setSize(place.width, place.height);
    button.setLabel(label);
    // A null icon leaves the button with its label alone.
    if (icon)
        button.setIcon(assets().getTextureFromAtlas(icon), 0.85 * Assets::scaleFromSet * Assets::dpiCorrection);
    return button;
}

TextField& addTextCard(Container& parent, const Rect& place, const TextFormat& format) {
    parent.add<SlicedImage>(cardSkin(), place.width, place.height).setPosition(place.x, place.y);
    // The negative amount shrinks the rectangle by 1.5 * 28 = 42 design units on each side, which
    // keeps the text off the edge of the card. The field starts out empty for the caller to fill.
    const Rect inner = place.inflated(-1.5 * PADDING * Assets::gfxScale);
    auto& field = parent.add<TextField>(inner.width, inner.height, "", format);
    field.setPosition(inner.x, inner.y);
    return field;
}

std::string describeAnswers(const std::array<std::optional<std::string>, 4>& answers, std::string_view gap) {
    // The first answer is the correct one, and `gap` separates it from its caption: a space keeps
    // both on one line, a line break puts it below.
    std::string text = unicode::toLower(Game::text(LocalKey::CORRECT)) + ":" + std::string(gap) +
                       answers[0].value_or("") + "\n" + unicode::toLower(Game::text(LocalKey::INCORRECT)) + ": \n";
    // An absent answer still takes up its line, so the number of lines stays the same.
    for (std::size_t i = 1; i < answers.size(); ++i)
        text += answers[i].value_or("") + "\n";
    return text;
}

// Lays the row out from both ends: the icon on the left, the arrow on the right, and the text in
// what remains between them. The card is added first so that it lies beneath the rest.
ReviewRow::ReviewRow(double width, int state, const std::string& text) : Panel(width, ROW_HEIGHT * Assets::gfxScale) {
    const double padding = PADDING * Assets::gfxScale;
    const double height = localBounds().height;
    add<SlicedImage>(cardSkin(), width, height);

    Image& icon = addChild(assets().makeImage(stateIcon(state)));
    icon.setPosition(1.25 * padding, wholeHalf(height - icon.height()));
    Image& arrow = addChild(assets().makeImage(Key::arrow_next));
    arrow.scaleToHeight(ROW_ARROW_HEIGHT * Assets::gfxScale);
    arrow.setPosition(width - padding - arrow.width(), wholeHalf(height - arrow.height()));

    // At scale 1 and a width of 1000, an icon 80 wide ends at 35 + 80 = 115 and the text starts at
    // 143. With an arrow 60 wide standing at 912, the text gets 912 - 143 = 769.
    const double left = icon.bounds().right() + padding;
    add<TextField>(arrow.x() - left, height - padding, summarise(text),
                   QuorvaneTheme::regular(QuorvaneTheme::smallFontSize, REVIEW_INK, HAlign::Left))
        .setPosition(left, padding / 2);
}

} // namespace quorvane
