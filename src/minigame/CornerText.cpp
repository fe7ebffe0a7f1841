/*
 * Sets up a text field along the bottom edge of a minigame.
 */
#include "minigame/CornerText.h"

#include "core/Assets.h"
#include "theme/QuorvaneTheme.h"

namespace quorvane {
namespace {

constexpr double HEIGHT = 100;
constexpr double MARGIN_SHARE = 0.05;

} // namespace

CornerText::CornerText(double areaWidth, double areaHeight, engine::HAlign side, std::string text)
    : TextField((1 - 2 * MARGIN_SHARE) * areaWidth, HEIGHT * Assets::gfxScale, std::move(text),
                QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize, 0x000000, side)) {
    // The field spans 90 percent of the width with equal margins, so `side` alone decides in which
    // corner the text appears.
    setPosition(MARGIN_SHARE * areaWidth, areaHeight - height());
    setTouchable(false);
}

} // namespace quorvane
