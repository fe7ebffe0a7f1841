#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/RegionCache.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class TexturePage;

/// Positions are pixels of the target, texture coordinates run from 0 to 1, and the colour is premultiplied.
struct Vertex {
    float x, y;
    std::array<std::uint8_t, 4> rgba;
    float u, v;
};

/// The triangles of one picture, sorted into batches of one draw call each. A shape joins an earlier batch of its page
/// whenever nothing drawn since lies under it, so a list of many rows takes no more batches than one row does.
class Frame {
public:
    /// Overlaps are judged on a grid of 64 columns, one bit each, and this many rows.
    static constexpr int GRID_ROWS = 128;

    struct Batch {
        /// Null while it holds plain rectangles only.
        std::shared_ptr<TexturePage> page;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        /// Whether some shape shows the page at less than half its size.
        bool isMinified = false;
        std::array<std::uint64_t, GRID_ROWS> coveredCells{};

        /// The corners of a convex shape, in order.
        void addPolygon(std::span<const Vertex> corners);
    };

    /// Starts over, keeping the memory of the batches.
    void reset(Size size, Color background);

    /// The batch for a shape within `box`, which must lie on the target. Without a page, any batch serves.
    Batch& batchFor(const std::shared_ptr<TexturePage>& page, const Rect& box);

    Size size() const { return _size; }
    Color background() const { return _background; }
    std::span<const Batch> batches() const { return {_batches.data(), _batchCount}; }
    /// Where the frames drawn into this one take the regions of sheets from. It lives as long as the frame.
    RegionCache& regions() { return _regions; }

private:
    Batch& openBatch(const std::shared_ptr<TexturePage>& page);

    Size _size;
    Point _cellsPerPixel;
    Color _background = 0;
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    RegionCache _regions;
};

} // namespace engine
