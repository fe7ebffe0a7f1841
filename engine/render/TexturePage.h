#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/ColorMatrix.h"
#include "engine/render/Texture.h"

#include <list>

namespace engine {

/// One picture on the GPU, which many textures may share. It holds no pixels itself but knows where to get them: the
/// renderer asks when the page is first drawn, and again after it has lost its graphics context.
class TexturePage : public std::enable_shared_from_this<TexturePage> {
public:
    struct Patch {
        int x;
        int y;
        Bitmap pixels;
    };

    /// On the GPU the last row is repeated this often, and the last two of those rows begin with two white pixels.
    /// Plain rectangles are drawn from these, so they fit into a batch of any page.
    static constexpr int FOOTER_ROWS = 8;

    TexturePage(Size size, PixelSource source) : _size(size), _source(std::move(source)) {}

    Size size() const { return _size; }
    Size sizeOnGpu() const { return {_size.width, _size.height + FOOTER_ROWS}; }
    Point whitePoint() const { return {1, sizeOnGpu().height - 1.0}; }

    /// Tells of a change that the source has made to a part of its pixels.
    void patch(Patch patch);
    bool hasBeenPatched() const { return _hasBeenPatched; }

    /// A region as it looks through a filter; made once, and kept for as long as this page.
    const Texture& filtered(const Rect& region, const ColorMatrix& filter);

    /// See PixelSource.
    Bitmap takeRows(Renderer& renderer, int top);
    /// What has changed since pixels were last taken.
    std::vector<Patch> takePatches();

private:
    struct Filtered {
        Rect region;
        ColorMatrix filter;
        Texture texture;
    };

    Size _size;
    PixelSource _source;
    std::vector<Patch> _patches;
    std::list<Filtered> _filtered;
    bool _hasBeenTaken = false;
    bool _hasBeenPatched = false;
};

} // namespace engine
