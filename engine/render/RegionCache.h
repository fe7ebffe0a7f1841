#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

/// Draws the regions of sheets from pages of its own, which hold only the regions that have been drawn. A screen uses
/// a few regions of each sheet, and the GPU need not hold the rest.
///
/// A region is copied with as much of its margin of repeated edge pixels as its drawing reaches, so it looks as it
/// does on its sheet; at the sheet's own edge, the edge pixels repeat as they would on the GPU. It is copied in one of
/// five forms, after the scale it is drawn at, as a screen made for a large phone is drawn smaller on a smaller one:
/// whole; shrunk to three quarters, a half or a quarter of its size, each pixel the mean of what it covers, for a
/// region drawn at about that size or a little smaller; and whole with two levels of mipmaps, at the same place modulo
/// four, for a region drawn smaller still. A picture of its own, which is no region of a sheet, is copied only shrunk,
/// and may also be shrunk to an eighth. The smallest copy that draws it well is made, and a region keeps being drawn
/// from a copy it has while that one can draw it at the scale asked for. The pixels are only copied when the renderer
/// takes the page's patches, by then for all regions placed since: a sheet and a few strips of rows at a time, so that
/// a large region never lies in memory whole on its way, and each band of a sheet is unpacked about once.
class RegionCache {
public:
    /// Sides of a shared page, with mipmaps and without; a region larger than half of one gets a page of its own.
    /// Few regions are drawn small, so their pages are smaller.
    static constexpr int PAGE_SIDE = 1024;
    static constexpr int MIPMAP_PAGE_SIDE = 512;
    /// Regions are copied this far around: one pixel for the linear filter, and four for two levels of mipmaps. Those
    /// with mipmaps are also placed on a grid of four.
    static constexpr int MARGIN = 1;
    static constexpr int MIPMAP_MARGIN = 4;
    /// Below this scale, the linear filter skips pixels and edges turn ragged: a region needs mipmaps, or a copy
    /// shrunk to a size that it is drawn at this scale or more.
    static constexpr double MINIFIED_SCALE = 0.48;
    /// A shrunk copy is drawn up to this much larger than itself, a blur too slight to see, so that an animation that
    /// grows a picture a little does not make copies of it at every size it passes.
    static constexpr double LARGEST_ENLARGEMENT = 1.1;
    /// Beyond the budget, a page none of whose regions was drawn in the last few frames makes room for a new one.
    /// Regions of the dropped page are placed anew when they are next drawn. A page drawn in the last frame or two is
    /// likely to be drawn in this one too, later on. The budget is about three pages, which hold what a screen or two
    /// draw, or on a larger target, whose screens draw their art larger, as much as that many of its own pictures.
    static constexpr std::size_t BUDGET_BYTES = 12 << 20;
    static constexpr std::size_t BUDGET_TARGETS = 6;
    static constexpr std::uint64_t IDLE_FRAMES = 3;

    RegionCache();
    ~RegionCache();
    RegionCache(const RegionCache&) = delete;
    RegionCache& operator=(const RegionCache&) = delete;

    /// Where a texture's pixels lie in the cache, until the next placement: that one may drop the page.
    struct Spot {
        const std::shared_ptr<TexturePage>* page;
        /// Where the texture lies on the page, in the page's pixels.
        Rect region;
        /// The page's pixels to one of the texture's: less than one where the region was copied shrunk.
        double scale = 1;
    };

    /// Call before the draws of each frame, which go to a target of `size`.
    void startFrame(Size target = {});
    /// Where to draw `texture` from, when one of its pixels covers `scale` pixels of the screen along the axis where it
    /// covers more. Nothing when it is drawn from its own page: when its page holds no pixels in main memory, or when
    /// the texture lies in no region of a sheet and is drawn too large for a shrunk copy to be made of all of it.
    std::optional<Spot> place(const Texture& texture, double scale);

    /// The pages made so far, for the figures of tests and benchmarks.
    std::vector<std::shared_ptr<TexturePage>> pages() const;

private:
    struct Shelf;
    /// In the order of preference where several copies could draw a region.
    enum Form : std::uint8_t { WHOLE, THREE_QUARTERS, HALVED, QUARTER, EIGHTH, MIPMAPPED, FORMS };
    struct Placement {
        /// None while the region has no place in this form.
        Shelf* shelf = nullptr;
        /// Where the region's top left corner lies on the shelf's page, less where it lies on its sheet in the
        /// form's pixels.
        Point shift;
    };
    using Placements = std::array<Placement, FORMS>;
    /// A sheet's serial, and its region's top left corner.
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::uint64_t>()(key.first * 0x9E3779B97F4A7C15ULL ^ key.second);
        }
    };

    static bool canDraw(Form form, double scale);
    /// The smallest copy that can draw a region at `scale`; at an eighth of its size only a picture `isAlone` on its
    /// sheet.
    static Form bestFor(double scale, bool isAlone);
    Placement placeRegion(const TexturePage& sheet, const Rect& region, Form form);
    /// A shelf with room for the block, and where the block goes on it.
    std::pair<Shelf*, Point> spaceFor(Size block, bool minified);
    /// What the pages take on the GPU.
    std::size_t bytes() const;
    bool isIdle(const Shelf& shelf) const;
    void dropIdleShelves();
    /// Forgets the shelf and the places on it.
    void drop(Shelf* shelf);

    std::unordered_map<Key, Placements, KeyHash> _placements;
    std::vector<std::unique_ptr<Shelf>> _shelves;
    std::uint64_t _frame = 0;
    std::size_t _budget = BUDGET_BYTES;
};

} // namespace engine
