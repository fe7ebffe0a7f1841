#include "engine/render/TexturePage.h"

#include "engine/render/Renderer.h"

#include <cmath>
#include <utility>

namespace engine {

void TexturePage::patch(Patch patch) {
    _hasBeenPatched = true;
    if (_hasBeenTaken)
        _patches.push_back(std::move(patch));
}

const Texture& TexturePage::filtered(const Rect& region, const ColorMatrix& filter) {
    for (const Filtered& known : _filtered)
        if (known.region == region && known.filter == filter)
            return known.texture;

    const Size size{static_cast<int>(std::ceil(region.width)), static_cast<int>(std::ceil(region.height))};
    const auto source = [origin = weak_from_this(), region, filter, size](Renderer& renderer, int) {
        const auto page = origin.lock();
        Bitmap pixels = page ? renderer.readBack(page, {region.x, region.y}, size) : Bitmap(size.width, size.height);
        pixels.applyFilter(filter);
        return pixels;
    };
    _filtered.push_back({region, filter, Texture::wholePage(size, source)});
    return _filtered.back().texture;
}

Bitmap TexturePage::takeRows(Renderer& renderer, int top) {
    _hasBeenTaken = true;
    _patches.clear();
    return _source(renderer, top);
}

std::vector<TexturePage::Patch> TexturePage::takePatches() {
    return std::exchange(_patches, {});
}

} // namespace engine
