/*
 * Builds the shared text formats, the scroll thumb and the standard button. install() copies the
 * font sizes into the formats it keeps, so they have to be set before it runs, and a later change
 * does not reach those formats. prepareBtn() reads the sizes and the stage width afresh at each
 * call.
 */
#include "theme/QuorvaneTheme.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "engine/display/Stage.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr Color BUTTON_LABEL_COLOR = 0x282828;

// The format is taken by value, so the caller's own stays as it was.
TextFormat bold(TextFormat format) {
    format.bold = true;
    return format;
}

std::unique_ptr<DisplayObject> makeScrollThumb() {
    auto thumb = std::make_unique<SlicedImage>(Game::getInstance().assets().getScale3Texture(Key::skin3_scroll, 9, 4));
    thumb->setHeight(10 * Assets::gfxScaleSet);
    return thumb;
}

} // namespace

void QuorvaneTheme::install() {
    bigFontDarkTextFormat = bold(semibold(bigFontSize, DARK_TEXT_COLOR, HAlign::Left));
    smallDarkTextFormat = bold(semibold(smallFontSize, DARK_TEXT_COLOR, HAlign::Left));
    packNameTextFormat = bold(semibold(mediumFontSize));
    // This assigns a whole theme: fields not named here go back to their defaults.
    stage().theme() = {.scrollThumbFactory = makeScrollThumb, .scrollBarRightMargin = 10 * Assets::gfxScaleSet};
}

std::unique_ptr<SkinnedButton> QuorvaneTheme::prepareBtn(int fontSize, double labelWidth) {
    Assets& assets = Game::getInstance().assets();
    // On a stage 720 wide the default label is 360 wide; with stageWidth still 0 it would have no
    // width.
    return std::make_unique<SkinnedButton>(
        ButtonStyle{.normal = assets.getScale9Texture(Key::skin9_grey_round),
                    .pressed = assets.getScale9Texture(Key::skin9_yellow_round),
                    .labelFormat = semibold(fontSize == 0 ? mediumFontSize : fontSize, BUTTON_LABEL_COLOR),
                    .labelWidth = labelWidth == -1 ? stageWidth / 2 : labelWidth,
                    .padding = 18 * Assets::gfxScale});
}

TextFormat QuorvaneTheme::regular(double size, Color color, HAlign align) {
    return {.font = Key::fontRegularName, .size = size, .color = color, .hAlign = align};
}

TextFormat QuorvaneTheme::semibold(double size, Color color, HAlign align) {
    return {.font = Key::fontSemiBoldName, .size = size, .color = color, .hAlign = align};
}

} // namespace quorvane
