#pragma once

#include "engine/render/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct Bitmap;
class CompressedBitmap;
class Renderer;
class TexturePage;

/// Answers one or more whole rows of a picture, from the row `top` on. It is asked from row 0 down to the end.
using PixelSource = std::function<Bitmap(Renderer&, int top)>;

/// A rectangle of a picture that the GPU can draw. A cheap handle: copies share the pixels, which live for as long as
/// any handle does. A default-constructed one is "no texture" and tests false.
class Texture {
public:
    Texture() = default;
    Texture(std::shared_ptr<TexturePage> page, const Rect& region, std::string name);

    static Texture fromBitmap(Bitmap bitmap, std::string name = {});
    static Texture fromBitmap(CompressedBitmap bitmap, std::string name = {});
    /// A texture with a page of its own, whose pixels `source` makes whenever the GPU lacks them.
    static Texture wholePage(Size size, PixelSource source, std::string name = {});

    /// A part of this texture, given in its own pixels.
    Texture subTexture(const Rect& region, std::string name = {}) const;

    explicit operator bool() const { return _page != nullptr; }
    double width() const { return _region.width; }
    double height() const { return _region.height; }
    const std::string& name() const { return _name; }

    const std::shared_ptr<TexturePage>& page() const { return _page; }
    /// Where it lies on its page, in pixels.
    const Rect& region() const { return _region; }

private:
    std::shared_ptr<TexturePage> _page;
    Rect _region;
    std::string _name;
};

} // namespace engine
