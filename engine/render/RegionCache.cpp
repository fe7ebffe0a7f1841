#include "engine/render/RegionCache.h"

#include "engine/render/CompressedBitmap.h"
#include "engine/render/TexturePage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

/// A page that is sent anew starts transparent, this many rows at a time, and gets its regions as patches.
constexpr int CLEAR_ROWS = 64;

/// Regions go to the GPU in strips of this many rows of their copies, a whole number of the groups of rows that a
/// copy at three quarters of the size and one with mipmaps stand for; a copy smaller than a quarter takes fewer rows,
/// of as many of the sheet as a quarter's strip...
constexpr int STRIP_ROWS = 48;
/// ...and the strips of one call together cut at most about this many pixels out of their sheet, so that a large
/// region is never unpacked, grown by its margin and shrunk all at once.
constexpr double STRIP_PIXELS = 1 << 18;

/// The corner of the key of a picture copied whole, which is no region of a sheet.
constexpr std::uint64_t WHOLE_SHEET = ~0ULL;

/// How large each form copies a region: this many pixels of the copy for so many of the sheet.
constexpr std::array<std::pair<int, int>, 6> SIZES{{{1, 1}, {3, 4}, {1, 2}, {1, 4}, {1, 8}, {1, 1}}};

double factorOf(std::size_t form) {
    return 1.0 * SIZES.at(form).first / SIZES.at(form).second;
}

} // namespace

/// A page of the cache, and what lies where on it.
struct RegionCache::Shelf {
    struct Block {
        /// A sheet that has gone leaves its blocks transparent; nothing can draw from them any more.
        std::weak_ptr<const CompressedBitmap> sheet;
        /// The region and its margin, on the sheet; where it reaches beyond the sheet, the sheet's edge repeats.
        Rect from;
        int x;
        int y;
        /// Copied at this many pixels for so many of the sheet.
        std::pair<int, int> size{1, 1};
        /// How many of its rows the GPU holds.
        int rowsOnGpu = 0;

        int height() const { return static_cast<int>(from.height) * size.first / size.second; }
        bool isOnGpu() const { return rowsOnGpu == height(); }
    };
    struct Content {
        std::vector<Block> blocks;
    };

    Shelf(Size size, bool minified, bool isOwn)
        : minified(minified), isOwn(isOwn), content(std::make_shared<Content>()), nodes(size.width) {
        page = std::make_shared<TexturePage>(size, [content = content, size](Renderer&, int top) {
            if (top == 0)
                for (Block& block : content->blocks)
                    block.rowsOnGpu = 0;
            return Bitmap(size.width, std::min(CLEAR_ROWS, size.height - top));
        });
        page->setPatchMaker([content = content] { return patchesFor(*content); });
        if (minified)
            page->setRemakesMipmaps();
        stbrp_init_target(&packer, size.width, size.height, nodes.data(), static_cast<int>(nodes.size()));
    }

    std::optional<Point> fit(Size block) {
        stbrp_rect rectangle{};
        rectangle.w = block.width;
        rectangle.h = block.height;
        if (!stbrp_pack_rects(&packer, &rectangle, 1))
            return std::nullopt;
        return Point{1.0 * rectangle.x, 1.0 * rectangle.y};
    }

    /// Strips of the blocks of one sheet that are not on the GPU yet, copied out of it; none once every block is
    /// there. A sheet at a time and a few strips at a time, so that the copies of a whole page never lie in memory at
    /// once, and each band of the sheet is unpacked about once.
    static std::vector<TexturePage::Patch> patchesFor(Content& content) {
        for (;;) {
            const auto waiting =
                std::ranges::find_if(content.blocks, [](const Block& block) { return !block.isOnGpu(); });
            if (waiting == content.blocks.end())
                return {};
            const std::shared_ptr<const CompressedBitmap> sheet = waiting->sheet.lock();
            const auto isWaitingOn = [&](const Block& block) {
                return !block.isOnGpu() && !block.sheet.owner_before(waiting->sheet) &&
                       !waiting->sheet.owner_before(block.sheet);
            };
            struct Strip {
                const Block* block;
                int row;
                Rect outer;
            };
            std::vector<Strip> strips;
            std::vector<Rect> areas;
            const Rect whole{0, 0, sheet ? 1.0 * sheet->size().width : 0, sheet ? 1.0 * sheet->size().height : 0};
            double pixels = 0;
            for (Block& block : content.blocks) {
                while (isWaitingOn(block) && pixels < STRIP_PIXELS) {
                    const auto [numerator, denominator] = block.size;
                    const int rows =
                        std::min(STRIP_ROWS * 4 / std::max(denominator, 4), block.height() - block.rowsOnGpu);
                    const Rect outer{block.from.x, block.from.y + 1.0 * block.rowsOnGpu * denominator / numerator,
                                     block.from.width, 1.0 * rows * denominator / numerator};
                    strips.push_back({&block, block.rowsOnGpu, outer});
                    areas.push_back(sheet ? nearestInside(outer, whole) : Rect{});
                    block.rowsOnGpu += rows;
                    pixels += outer.width * outer.height;
                }
            }
            if (!sheet)
                continue;
            std::vector<Bitmap> pieces = sheet->cut(areas);
            std::vector<TexturePage::Patch> patches;
            for (std::size_t i = 0; i < strips.size(); ++i) {
                const Block& block = *strips[i].block;
                const auto [numerator, denominator] = block.size;
                Bitmap piece = extended(pieces[i], areas[i], strips[i].outer);
                patches.push_back({block.x, block.y + strips[i].row,
                                   numerator == denominator ? std::move(piece) : piece.shrunk(numerator, denominator)});
            }
            return patches;
        }
    }

    /// The part of `area` on the sheet `whole`; where they do not meet, the sheet's row or column nearest to it.
    static Rect nearestInside(const Rect& area, const Rect& whole) {
        const auto span = [](double from, double length, double limit) {
            const double start = std::clamp(from, 0.0, limit - 1);
            return std::pair{start, std::max(1.0, std::min(from + length, limit) - start)};
        };
        const auto [x, width] = span(area.x, area.width, whole.width);
        const auto [y, height] = span(area.y, area.height, whole.height);
        return {x, y, width, height};
    }

    /// `piece`, which lies at `inner` on its sheet, grown to `outer` by repeating its edges, as the GPU repeats a
    /// texture's edge pixels beyond it.
    static Bitmap extended(Bitmap& piece, const Rect& inner, const Rect& outer) {
        if (inner == outer)
            return std::move(piece);
        Bitmap grown(static_cast<int>(outer.width), static_cast<int>(outer.height));
        const int left = static_cast<int>(inner.x - outer.x);
        const int top = static_cast<int>(inner.y - outer.y);
        for (int y = 0; y < grown.height; ++y) {
            const int fromY = std::clamp(y - top, 0, piece.height - 1);
            for (int x = 0; x < grown.width; ++x)
                std::memcpy(grown.at(x, y), piece.at(std::clamp(x - left, 0, piece.width - 1), fromY), 4);
        }
        return grown;
    }

    std::size_t bytes() const { return 4UL * page->size().width * page->size().height; }

    bool minified;
    bool isOwn;
    std::uint64_t lastDrawn = 0;
    std::shared_ptr<Content> content;
    std::shared_ptr<TexturePage> page;
    stbrp_context packer{};
    std::vector<stbrp_node> nodes;
};

RegionCache::RegionCache() = default;
RegionCache::~RegionCache() = default;

void RegionCache::startFrame(Size target) {
    ++_frame;
    _budget = std::max(BUDGET_BYTES, BUDGET_TARGETS * 4 * static_cast<std::size_t>(std::max(target.width, 0)) *
                                         static_cast<std::size_t>(std::max(target.height, 0)));
}

std::optional<RegionCache::Spot> RegionCache::place(const Texture& texture, double scale) {
    const std::shared_ptr<TexturePage>& sheet = texture.page();
    if (!sheet || !sheet->pixels())
        return std::nullopt;
    std::optional<Rect> region = sheet->regionHolding(texture.region());
    // A picture of its own has no neighbours that the edge of a copy at an eighth of its size could take in.
    const Form ideal = bestFor(scale, !region);
    Key key{sheet->serial(), WHOLE_SHEET};
    if (region) {
        key.second = static_cast<std::uint64_t>(region->x) << 32 | static_cast<std::uint32_t>(region->y);
    } else {
        // It is worth copying when the copy is smaller.
        if (ideal == WHOLE || ideal == MIPMAPPED)
            return std::nullopt;
        region = Rect{0, 0, 1.0 * sheet->size().width, 1.0 * sheet->size().height};
    }
    Form form = ideal;
    const auto found = _placements.find(key);
    if (found != _placements.end() && !found->second[ideal].shelf)
        for (const Form other : {WHOLE, THREE_QUARTERS, HALVED, QUARTER, EIGHTH, MIPMAPPED})
            if (found->second[other].shelf && canDraw(other, scale)) {
                form = other;
                break;
            }
    Placement* placement = nullptr;
    if (found != _placements.end() && found->second[form].shelf) {
        placement = &found->second[form];
    } else {
        // Placing may drop idle shelves, and with them entries of the map.
        const Placement made = placeRegion(*sheet, *region, form);
        Placements& placements = _placements[key];
        placement = &placements[form];
        *placement = made;
        // From now on the region is drawn from its place with mipmaps; a page of its own without them can go.
        if (form == MIPMAPPED && placements[WHOLE].shelf && placements[WHOLE].shelf->isOwn)
            drop(placements[WHOLE].shelf);
    }
    placement->shelf->lastDrawn = _frame;
    const double factor = factorOf(form);
    const Rect& area = texture.region();
    return Spot{&placement->shelf->page,
                {area.x * factor + placement->shift.x, area.y * factor + placement->shift.y, area.width * factor,
                 area.height * factor},
                factor};
}

std::vector<std::shared_ptr<TexturePage>> RegionCache::pages() const {
    std::vector<std::shared_ptr<TexturePage>> pages;
    for (const auto& shelf : _shelves)
        pages.push_back(shelf->page);
    return pages;
}

bool RegionCache::canDraw(Form form, double scale) {
    if (form == MIPMAPPED)
        return true;
    const double factor = factorOf(form);
    return scale >= MINIFIED_SCALE * factor && (form == WHOLE || scale <= LARGEST_ENLARGEMENT * factor);
}

RegionCache::Form RegionCache::bestFor(double scale, bool isAlone) {
    for (const Form form : {EIGHTH, QUARTER, HALVED, THREE_QUARTERS, WHOLE})
        if ((form != EIGHTH || isAlone) && canDraw(form, scale))
            return form;
    return MIPMAPPED;
}

RegionCache::Placement RegionCache::placeRegion(const TexturePage& sheet, const Rect& region, Form form) {
    const auto [numerator, denominator] = SIZES.at(form);
    Rect from;
    if (numerator != denominator) {
        // The copy's pixels stand for groups of the region's own, so that drawn at the copy's size on whole pixels it
        // looks as the region does; its margin, a pixel of the copy at least, is a group on the left and top.
        const double group = denominator;
        const double margin = std::ceil(1.0 * denominator / numerator);
        from.x = std::floor(region.x) - group;
        from.y = std::floor(region.y) - group;
        from.width = std::ceil((region.right() + margin - from.x) / group) * group;
        from.height = std::ceil((region.bottom() + margin - from.y) / group) * group;
    } else {
        const int margin = form == MIPMAPPED ? MIPMAP_MARGIN : MARGIN;
        const double grid = form == MIPMAPPED ? MIPMAP_MARGIN : 1;
        const auto below = [&](double position) { return std::floor((position - margin) / grid) * grid; };
        const auto above = [&](double position) { return std::ceil((position + margin) / grid) * grid; };
        from.x = below(region.x);
        from.y = below(region.y);
        from.width = above(region.right()) - from.x;
        from.height = above(region.bottom()) - from.y;
    }
    const double factor = factorOf(form);
    const Size block{static_cast<int>(from.width * factor), static_cast<int>(from.height * factor)};
    const auto [shelf, at] = spaceFor(block, form == MIPMAPPED);
    shelf->content->blocks.push_back(
        {sheet.pixels(), from, static_cast<int>(at.x), static_cast<int>(at.y), {numerator, denominator}});
    return {shelf, at - Point{from.x * factor, from.y * factor}};
}

std::pair<RegionCache::Shelf*, Point> RegionCache::spaceFor(Size block, bool minified) {
    const int side = minified ? MIPMAP_PAGE_SIDE : PAGE_SIDE;
    const bool needsOwn = block.width > side / 2 || block.height > side / 2;
    // Once the budget is spent, a region goes only to a page in use, so that idle ones stay idle and can make room.
    const bool mayUseIdle = bytes() < _budget;
    if (!needsOwn)
        for (const auto& shelf : _shelves)
            if (!shelf->isOwn && shelf->minified == minified && (mayUseIdle || !isIdle(*shelf)))
                if (const std::optional<Point> at = shelf->fit(block))
                    return {shelf.get(), *at};
    dropIdleShelves();
    Shelf& shelf =
        *_shelves.emplace_back(std::make_unique<Shelf>(needsOwn ? block : Size{side, side}, minified, needsOwn));
    shelf.lastDrawn = _frame;
    return {&shelf, *shelf.fit(block)};
}

std::size_t RegionCache::bytes() const {
    std::size_t bytes = 0;
    for (const auto& shelf : _shelves)
        bytes += shelf->bytes();
    return bytes;
}

bool RegionCache::isIdle(const Shelf& shelf) const {
    return _frame - shelf.lastDrawn >= IDLE_FRAMES;
}

void RegionCache::dropIdleShelves() {
    std::size_t bytes = this->bytes();
    while (bytes >= _budget) {
        const auto oldest = std::min_element(_shelves.begin(), _shelves.end(),
                                             [](const auto& a, const auto& b) { return a->lastDrawn < b->lastDrawn; });
        if (oldest == _shelves.end() || !isIdle(**oldest))
            return;
        bytes -= (*oldest)->bytes();
        drop(oldest->get());
    }
}

void RegionCache::drop(Shelf* shelf) {
    for (auto entry = _placements.begin(); entry != _placements.end();) {
        for (Placement& placement : entry->second)
            if (placement.shelf == shelf)
                placement = {};
        const bool isEmpty =
            std::ranges::none_of(entry->second, [](const Placement& placement) { return placement.shelf; });
        entry = isEmpty ? _placements.erase(entry) : std::next(entry);
    }
    std::erase_if(_shelves, [shelf](const auto& kept) { return kept.get() == shelf; });
}

} // namespace engine
