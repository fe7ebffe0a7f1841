/*
 * Builds texture handles, each pairing a shared page with the rectangle it covers there. Parts cut
 * from a texture share its page, so no pixels are copied for them.
 */
#include "engine/render/Texture.h"

#include "engine/render/CompressedBitmap.h"
#include "engine/render/TexturePage.h"

namespace engine {

Texture::Texture(std::shared_ptr<TexturePage> page, const Rect& region, std::string name)
    : _page(std::move(page)), _region(region), _name(std::move(name)) {}

Texture Texture::fromBitmap(Bitmap bitmap, std::string name) {
    const Size size{bitmap.width, bitmap.height};
    // The source answers a copy of the whole bitmap whatever row is asked, so the renderer's loop
    // over rows ends after one call.
    return wholePage(size, [bitmap = std::move(bitmap)](Renderer&, int) { return bitmap; }, std::move(name));
}

Texture Texture::fromBitmap(CompressedBitmap bitmap, std::string name) {
    const Size size = bitmap.size();
    return {std::make_shared<TexturePage>(std::make_shared<const CompressedBitmap>(std::move(bitmap))),
            {0, 0, 1.0 * size.width, 1.0 * size.height}, std::move(name)};
}

Texture Texture::wholePage(Size size, PixelSource source, std::string name) {
    return {std::make_shared<TexturePage>(size, std::move(source)), {0, 0, 1.0 * size.width, 1.0 * size.height}, std::move(name)};
}

// A part at (10, 5) of a texture at (100, 20) lies at (110, 25) on the page.
Texture Texture::subTexture(const Rect& region, std::string name) const {
    return {_page, {_region.x + region.x, _region.y + region.y, region.width, region.height}, std::move(name)};
}

} // namespace engine
