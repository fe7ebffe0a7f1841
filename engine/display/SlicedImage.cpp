/*
 * Draws a texture in nine pieces, whose outer rows and columns keep their thickness while the
 * middle stretches. The grid gives four cuts along each axis, once in the texture and once in the
 * target area, and draw() pairs the pieces between them. A three-slice is the same grid, spanning
 * the full texture on one axis.
 */
#include "engine/display/SlicedImage.h"

#include <array>

namespace engine {
namespace {

/// The four cuts along one axis.
using Cuts = std::array<double, 4>;

/// The factor at which both ends fit into `length`, at most 1.
double fittingScale(const Cuts& source, double length) {
    // Both ends together: cuts at 0, 10, 20, 30 give 10 + 30 - 20 = 20, so a length of 15 yields
    // 0.75.
    const double ends = source[1] + source[3] - source[2];
    return ends > length ? length / ends : 1;
}

// In that example the cuts become 0, 7.5, 7.5, 15: the middle closes up.
Cuts stretch(const Cuts& source, double length, double endScale) {
    return {0, source[1] * endScale, length - (source[3] - source[2]) * endScale, length};
}

} // namespace

SlicedTexture SlicedTexture::threeSlice(const Texture& texture, double first, double second, Direction direction) {
    if (direction == Direction::Horizontal)
        return {texture, {first, 0, second, texture.height()}};
    return {texture, {0, first, texture.width(), second}};
}

SlicedImage::SlicedImage(SlicedTexture skin) : _size{skin.texture.width(), skin.texture.height()} {
    setSkin(std::move(skin));
}

SlicedImage::SlicedImage(SlicedTexture skin, double width, double height) : SlicedImage(std::move(skin)) {
    _size = {std::max(width, 0.0), std::max(height, 0.0)};
}

void SlicedImage::setSkin(SlicedTexture skin) {
    if (!skin.texture)
        throw std::invalid_argument("An image needs a texture");
    _skin = std::move(skin);
    _skin.grid = _skin.grid.intersection({0, 0, _skin.texture.width(), _skin.texture.height()});
}

void SlicedImage::draw(Painter& painter, const DrawState& state) {
    const Cuts sourceX{0, _skin.grid.x, _skin.grid.right(), _skin.texture.width()};
    const Cuts sourceY{0, _skin.grid.y, _skin.grid.bottom(), _skin.texture.height()};
    // One factor for both axes keeps the corners in proportion.
    const double endScale = std::min(fittingScale(sourceX, _size.x), fittingScale(sourceY, _size.y));
    const Cuts x = stretch(sourceX, _size.x, endScale);
    const Cuts y = stretch(sourceY, _size.y, endScale);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect area{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            const Rect source{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                              sourceY[row + 1] - sourceY[row]};
            // The zero-thickness ends of a three-slice and a closed middle leave nothing to draw.
            if (!area.isEmpty())
                painter.draw(state, _skin.texture, source, area, _color);
        }
    }
}

} // namespace engine
