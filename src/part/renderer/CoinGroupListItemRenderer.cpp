/*
 * Places the row's parts from both edges inwards: the bomb at the left margin, the coin at the
 * right one, the price against the coin, and the label in whatever width is left. Later positions
 * are computed from the bounds of earlier parts, so the order matters. After that only the
 * background colour changes, with the pressed state.
 */
#include "part/renderer/CoinGroupListItemRenderer.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/LocalKey.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double ROW_HEIGHT = 220;
constexpr double MARGIN = 60;
constexpr double GAP = 30;
constexpr double COIN_SIDE = 100;
constexpr double PRICE_WIDTH = 200;
constexpr Color LABEL_COLOR = 0x2B2B33;
constexpr Color PRICE_COLOR = 0xD0282E;
constexpr Color RESTING_COLOR = 0xFFFFFF;
constexpr Color PRESSED_COLOR = 0xFFF3B8;

} // namespace

// The background is added before the other parts and so lies behind them.
CoinGroupListItemRenderer::CoinGroupListItemRenderer(const BombPack& pack)
    : ButtonBase(QuorvaneTheme::stageWidth, ROW_HEIGHT * Assets::gfxScale),
      _background(&add<Quad>(width(), height(), RESTING_COLOR)) {
    const Assets& assets = Game::getInstance().assets();
    const double unit = Assets::gfxScale;
    const double fontSize = 1.15 * QuorvaneTheme::mediumFontSize;

    Image& bomb = addChild(assets.makeImage(Key::bombIcon));
    bomb.setPosition(MARGIN * unit, (height() - bomb.height()) / 2);

    Image& coin = addChild(assets.makeImage(Key::coin));
    // Scaled before it is placed, since its position depends on its final width and height.
    coin.scaleToWidth(COIN_SIDE * unit);
    coin.setPosition(width() - MARGIN * unit - coin.width(), (height() - coin.height()) / 2);

    auto& price = add<TextField>(PRICE_WIDTH * unit, height(), std::to_string(pack.price),
                                 QuorvaneTheme::semibold(fontSize, PRICE_COLOR, HAlign::Right));
    // At a unit of 1 and a width of 1000 the coin starts at 840 and the price at 840 - 15 - 200 =
    // 625.
    price.setX(coin.x() - GAP / 2 * unit - price.width());

    const double left = bomb.bounds().right() + GAP * unit;
    add<TextField>(price.x() - left, height(), std::to_string(pack.quantity) + " " + Game::text(LocalKey::BOMBS_2),
                   QuorvaneTheme::semibold(fontSize, LABEL_COLOR, HAlign::Left))
        .setX(left);
}

void CoinGroupListItemRenderer::refresh() {
    _background->setColor(isPressed() ? PRESSED_COLOR : RESTING_COLOR);
}

} // namespace quorvane
