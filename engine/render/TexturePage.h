#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/ColorMatrix.h"
#include "engine/render/Texture.h"

#include <list>
#include <optional>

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
    /// Makes some of the patches that are due, when the renderer takes them; none once all are made.
    using PatchMaker = std::function<std::vector<Patch>()>;

    /// On the GPU the last row is repeated this often, and the last two of those rows begin with two white pixels.
    /// Plain rectangles are drawn from these, so they fit into a batch of any page.
    static constexpr int FOOTER_ROWS = 8;

    TexturePage(Size size, PixelSource source);
    /// A sheet: a page whose pixels stay in main memory, so that its regions can be copied out of it.
    explicit TexturePage(std::shared_ptr<const CompressedBitmap> pixels);

    Size size() const { return _size; }
    Size sizeOnGpu() const { return {_size.width, _size.height + FOOTER_ROWS}; }
    Point whitePoint() const { return {1, sizeOnGpu().height - 1.0}; }
    /// Differs for every page that the process makes.
    std::uint64_t serial() const { return _serial; }

    /// Tells of a change that the source has made to a part of its pixels.
    void patch(Patch patch);
    /// From now on, `maker` adds to the patches that the renderer takes.
    void setPatchMaker(PatchMaker maker);
    bool hasBeenPatched() const { return _hasBeenPatched; }
    /// Whether the page keeps its mipmaps when it is patched, by making them anew.
    bool remakesMipmaps() const { return _remakesMipmaps; }
    void setRemakesMipmaps() { _remakesMipmaps = true; }

    /// Whether its pixels are white all over, premultiplied, with only their alpha varying: the GPU may then keep a
    /// byte a pixel.
    bool holdsCoverageOnly() const { return _holdsCoverageOnly; }
    void setHoldsCoverageOnly() { _holdsCoverageOnly = true; }

    /// Null unless this is a sheet.
    const std::shared_ptr<const CompressedBitmap>& pixels() const { return _pixels; }
    /// Names a region of a sheet that is drawn as one picture, with its margin of repeated edge pixels.
    void addRegion(const Rect& region);
    /// The region named by addRegion() that holds `area`.
    std::optional<Rect> regionHolding(const Rect& area) const;

    /// A region as it looks through a filter; made once, and kept for as long as this page.
    const Texture& filtered(const Rect& region, const ColorMatrix& filter);

    /// See PixelSource.
    Bitmap takeRows(Renderer& renderer, int top);
    /// What has changed since pixels were last taken. It may come in parts: ask again until none comes.
    std::vector<Patch> takePatches();

private:
    struct Filtered {
        Rect region;
        ColorMatrix filter;
        Texture texture;
    };

    Size _size;
    PixelSource _source;
    std::shared_ptr<const CompressedBitmap> _pixels;
    /// Sorted by their top left corners, which no two regions of a sheet share, when first looked up.
    mutable std::vector<Rect> _regions;
    mutable bool _regionsAreSorted = true;
    std::uint64_t _serial;
    std::vector<Patch> _patches;
    PatchMaker _patchMaker;
    std::list<Filtered> _filtered;
    bool _hasBeenTaken = false;
    bool _hasBeenPatched = false;
    bool _remakesMipmaps = false;
    bool _holdsCoverageOnly = false;
};

} // namespace engine
