/*
 * Packs glyph coverage into a square page and hands out the part of the texture that holds a
 * glyph. A caller tries the lookup first and on a miss passes freshly rasterised rows, which are
 * stored on a shelf and remembered. Starting a page forgets shelves and glyphs together, so
 * pointers and references to remembered pictures hold just until then.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/TexturePage.h"

#include <cstring>

namespace engine {
namespace {

constexpr int PAGE_PIXELS = 1024;
/// A page goes to the GPU this many rows at a time.
constexpr int BAND_ROWS = PAGE_PIXELS / 32;
/// Each glyph has a clear border of its own, so that its edges fade out when it is turned or scaled.
constexpr int BORDER_PIXELS = 1;
constexpr int SHELF_HEIGHT_STEP_PIXELS = 4;

// The source rows lie a whole page apart, whatever the width copied. Equal values in the four
// channels give white with premultiplied alpha.
Bitmap whiteWithCoverage(const std::uint8_t* rows, Size size) {
    Bitmap bitmap(size.width, size.height);
    for (int y = 0; y < size.height; ++y, rows += PAGE_PIXELS) {
        std::uint8_t* pixel = bitmap.at(0, y);
        for (int x = 0; x < size.width; ++x, pixel += 4)
            pixel[0] = pixel[1] = pixel[2] = pixel[3] = rows[x];
    }
    return bitmap;
}

} // namespace

const GlyphPicture* GlyphAtlas::find(const Key& key) const {
    const auto found = _glyphs.find(key);
    return found == _glyphs.end() ? nullptr : &found->second;
}

const GlyphPicture& GlyphAtlas::add(const Key& key, const Coverage& coverage) {
    // Blank and oversized glyphs are remembered with an empty texture, so that they are not
    // rasterised again at every request.
    const auto [width, height] = coverage.size;
    if (width == 0 || height == 0 || std::max(width, height) > LONGEST_SIDE_PIXELS)
        return _glyphs[key] = {};
    // Storing may start a page and clear the map, so it has to come before the new entry.
    const Texture texture = store(coverage);
    return _glyphs[key] = {texture, Rect{coverage.topLeft.x, coverage.topLeft.y, 1.0 * width, 1.0 * height}.inflated(
                                        BORDER_PIXELS)};
}

void GlyphAtlas::startPage() {
    constexpr Size SIZE{PAGE_PIXELS, PAGE_PIXELS};
    _coverage = std::make_shared<std::vector<std::uint8_t>>(PAGE_PIXELS * PAGE_PIXELS);
    // The callback shares ownership of the coverage, so an old page can still be filled after the
    // atlas has moved on to another buffer.
    _page = Texture::wholePage(SIZE, [coverage = _coverage](Renderer&, int top) {
        return whiteWithCoverage(coverage->data() + top * PAGE_PIXELS, {PAGE_PIXELS, BAND_ROWS});
    });
    _page.page()->setHoldsCoverageOnly();
    _shelves.clear();
    _glyphs.clear();
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(Size size) {
    // A height of 18 rounds up to 20 and may use shelves 20 to 25 high, which limits the rows
    // wasted.
    const int height =
        (size.height + SHELF_HEIGHT_STEP_PIXELS - 1) / SHELF_HEIGHT_STEP_PIXELS * SHELF_HEIGHT_STEP_PIXELS;
    for (Shelf& shelf : _shelves)
        if (shelf.height >= height && shelf.height <= height * 5 / 4 && shelf.usedWidth + size.width <= PAGE_PIXELS)
            return &shelf;
    const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (!_page || top + height > PAGE_PIXELS)
        return nullptr;
    _shelves.push_back({top, height});
    return &_shelves.back();
}

Texture GlyphAtlas::store(const Coverage& coverage) {
    const Size size{coverage.size.width + 2 * BORDER_PIXELS, coverage.size.height + 2 * BORDER_PIXELS};
    Shelf* shelf = shelfFor(size);
    if (!shelf) {
        startPage();
        // A fresh page has room: the longest side of 500 becomes 502 with its borders and needs a
        // shelf of 504.
        shelf = shelfFor(size);
    }
    const int x = shelf->usedWidth;
    shelf->usedWidth += size.width;

    std::uint8_t* corner = _coverage->data() + shelf->y * PAGE_PIXELS + x;
    for (int row = 0; row < coverage.size.height; ++row)
        std::memcpy(corner + (row + BORDER_PIXELS) * PAGE_PIXELS + BORDER_PIXELS, coverage.rows + row * coverage.pitch,
                    coverage.size.width);
    _page.page()->patch({x, shelf->y, whiteWithCoverage(corner, size)});
    return _page.subTexture({1.0 * x, 1.0 * shelf->y, 1.0 * size.width, 1.0 * size.height});
}

} // namespace engine
