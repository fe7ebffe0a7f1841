/*
 * Supplies a page's pixels to the renderer and tracks what changes in them afterwards. A full send
 * goes through takeRows(), and later changes queue up until takePatches() hands them over. Pages
 * also look up their named regions and cache filtered pictures, whose pixels are made only when
 * the renderer asks for them.
 */
#include "engine/render/TexturePage.h"

#include "engine/render/CompressedBitmap.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Atomic, so that pages made on different threads still get different numbers; the first is 1.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> count;
    return ++count;
}

bool isBefore(const Rect& a, const Rect& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

} // namespace

TexturePage::TexturePage(Size size, PixelSource source)
    : _size(size), _source(std::move(source)), _serial(nextSerial()) {}

TexturePage::TexturePage(std::shared_ptr<const CompressedBitmap> pixels)
    : _size(pixels->size()), _source([pixels](Renderer&, int top) { return pixels->bandAt(top); }),
      _pixels(std::move(pixels)), _serial(nextSerial()) {}

void TexturePage::patch(Patch patch) {
    _hasBeenPatched = true;
    // Before the first taking there is no copy to correct: the source will answer the changed
    // pixels itself.
    if (_hasBeenTaken)
        _patches.push_back(std::move(patch));
}

void TexturePage::setPatchMaker(PatchMaker maker) {
    _hasBeenPatched = true;
    _patchMaker = std::move(maker);
}

void TexturePage::addRegion(const Rect& region) {
    if (region.isEmpty() || !holds({0, 0, 1.0 * _size.width, 1.0 * _size.height}, region))
        return;
    _regions.push_back(region);
    _regionsAreSorted = false;
}

std::optional<Rect> TexturePage::regionHolding(const Rect& area) const {
    if (!_regionsAreSorted) {
        std::sort(_regions.begin(), _regions.end(), isBefore);
        _regionsAreSorted = true;
    }
    // Mostly the texture is a whole region; a part of one is looked for among all.
    if (const auto found = std::lower_bound(_regions.begin(), _regions.end(), area, isBefore);
        found != _regions.end() && holds(*found, area))
        return *found;
    // The search above succeeds only where the corners coincide. An area at (12, 8) within a
    // region at (10, 8) sorts after that region, so it is found here.
    for (const Rect& region : _regions)
        if (holds(region, area))
            return region;
    return std::nullopt;
}

const Texture& TexturePage::filtered(const Rect& region, const ColorMatrix& filter) {
    for (const Filtered& known : _filtered)
        if (known.region == region && known.filter == filter)
            return known.texture;

    // Rounded up, so that a region 10.5 wide gets 11 pixels.
    const Size size{static_cast<int>(std::ceil(region.width)), static_cast<int>(std::ceil(region.height))};
    // The page owns the filtered texture, whose source is this closure; a shared pointer to the
    // page would form a cycle and keep both alive.
    const auto source = [origin = weak_from_this(), region, filter, size](Renderer& renderer, int) {
        const auto page = origin.lock();
        Bitmap pixels;
        const Rect whole{std::floor(region.x), std::floor(region.y), 1.0 * size.width, 1.0 * size.height};
        // A sheet's pixels are at hand; reading them back would send the whole sheet to the GPU.
        if (page && page->pixels() && holds({0, 0, 1.0 * page->size().width, 1.0 * page->size().height}, whole))
            pixels = std::move(page->pixels()->cut({&whole, 1}).front());
        else
            pixels = page ? renderer.readBack(page, {region.x, region.y}, size) : Bitmap(size.width, size.height);
        pixels.applyFilter(filter);
        return pixels;
    };
    // A list never moves its elements, so references answered earlier stay valid as more are
    // added.
    _filtered.push_back({region, filter, Texture::wholePage(size, source)});
    return _filtered.back().texture;
}

Bitmap TexturePage::takeRows(Renderer& renderer, int top) {
    _hasBeenTaken = true;
    // Queued changes are already in what the source answers now.
    _patches.clear();
    return _source(renderer, top);
}

std::vector<TexturePage::Patch> TexturePage::takePatches() {
    // Leaves the queue empty, so the renderer's loop ends once the maker has none either. The
    // maker's patches come last and win where they overlap queued ones.
    std::vector<Patch> patches = std::exchange(_patches, {});
    if (_patchMaker)
        for (Patch& made : _patchMaker())
            patches.push_back(std::move(made));
    return patches;
}

} // namespace engine
