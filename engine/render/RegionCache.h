#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

/// Draws the regions of sheets from pages of its own, which hold only the regions that have been drawn. A screen uses
/// a few regions of each sheet, and the GPU need not hold the rest.
///
/// A region is copied with as much of its margin of repeated edge pixels as its drawing reaches, so it looks as it
/// does on its sheet; at the sheet's own edge, the edge pixels repeat as they would on the GPU. Regions that are drawn at less than half their size go to pages with mipmaps, at the same place
/// modulo four, down to the two levels of mipmaps; the others go to pages without. The pixels are only copied when the
/// renderer takes the page's patches, by then for all regions placed since, and each band of a sheet is unpacked once
/// for all of them.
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
    /// Beyond this size, a page whose regions have not been drawn for a while makes room for a new one. Regions of
    /// the dropped page are placed anew when they are next drawn.
    static constexpr std::size_t BUDGET_BYTES = 16 << 20;
    static constexpr std::uint64_t IDLE_FRAMES = 120;

    RegionCache();
    ~RegionCache();
    RegionCache(const RegionCache&) = delete;
    RegionCache& operator=(const RegionCache&) = delete;

    /// Where a texture's pixels lie in the cache, for as long as the frame.
    struct Spot {
        const std::shared_ptr<TexturePage>* page;
        Rect region;
    };

    /// Call before the draws of each frame.
    void startFrame();
    /// Where to draw `texture` from; nothing when it lies in no region of a sheet, and is drawn from its own page.
    std::optional<Spot> place(const Texture& texture, bool minified);

    /// The pages made so far, for the figures of tests and benchmarks.
    std::vector<std::shared_ptr<TexturePage>> pages() const;

private:
    struct Shelf;
    struct Placement {
        /// None while the region has no place of this kind.
        Shelf* shelf = nullptr;
        /// Where the region's top left corner lies on the shelf's page, less where it lies on its sheet.
        Point shift;
    };
    struct Placements {
        Placement withoutMipmaps;
        Placement withMipmaps;
    };
    /// A sheet's serial, and its region's top left corner.
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::uint64_t>()(key.first * 0x9E3779B97F4A7C15ULL ^ key.second);
        }
    };

    Placement placeRegion(const TexturePage& sheet, const Rect& region, bool minified);
    /// A shelf with room for the block, and where the block goes on it.
    std::pair<Shelf*, Point> spaceFor(Size block, bool minified);
    void dropIdleShelves();
    /// Forgets the shelf and the places on it.
    void drop(Shelf* shelf);

    std::unordered_map<Key, Placements, KeyHash> _placements;
    std::vector<std::unique_ptr<Shelf>> _shelves;
    std::uint64_t _frame = 0;
};

} // namespace engine
