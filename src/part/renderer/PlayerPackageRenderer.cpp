/*
 * Works out one scale for the tiles from the screen's size, then places up to two of them at equal
 * distances from the middle of the row.
 */
#include "part/renderer/PlayerPackageRenderer.h"

#include "core/Assets.h"
#include "theme/QuorvaneTheme.h"

namespace quorvane {
namespace {

constexpr double MAX_TILE_CENTIMETERS = 3;
/// Keeps both tiles on a very narrow screen.
constexpr double MAX_TILE_SHARE = 0.45;
constexpr double TILE_GAP = 50;
constexpr double ROW_PADDING = 75;

// Tiles are shrunk but never enlarged. With a stage 1000 wide, 200 pixels to the centimetre and a
// tile 600 wide, the limit is min(600, 450) = 450 and the scale 0.75.
double tileScale() {
    const double widest =
        std::min(MAX_TILE_CENTIMETERS * Assets::pixelsToCentimeter, MAX_TILE_SHARE * QuorvaneTheme::stageWidth);
    return std::min(1.0, widest / PlayerPackageRenderPart::mtWidth());
}

} // namespace

PlayerPackageRenderer::PlayerPackageRenderer(const PackRow& row,
                                             const PlayerPackageRenderPart::ImageFactory& imageFactoryFunction)
    : Panel(QuorvaneTheme::stageWidth,
            1.5 * QuorvaneTheme::packIconHeight * tileScale() + ROW_PADDING * Assets::gfxScale) {
    const double offset = (PlayerPackageRenderPart::mtWidth() * tileScale() + TILE_GAP * Assets::gfxScale) / 2;
    for (const auto& [pack, x] : {std::pair(row.pack1, -offset), std::pair(row.pack2, offset)}) {
        // A lone first pack stays on the left instead of moving to the middle.
        if (!pack)
            continue;
        auto& tile = add<PlayerPackageRenderPart>(imageFactoryFunction);
        tile.setScale(tileScale());
        tile.setX(width() / 2 + x);
        tile.showPack(pack);
    }
}

} // namespace quorvane
