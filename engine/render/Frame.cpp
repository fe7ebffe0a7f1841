/*
 * Finds a batch for each shape, as early in the drawing order as it can go without slipping under
 * something it should cover. Batches mark the grid cells under the boxes of their shapes, and
 * later shapes are tested against these marks, so they must come in drawing order.
 */
#include "engine/render/Frame.h"

namespace engine {
namespace {

constexpr int GRID_COLUMNS = 64;

struct Cells {
    std::uint64_t columns;
    int firstRow;
    int lastRow;
};

// Both end cells count, so boxes that merely share a cell pass as overlapping. For columns 2 to 4,
// the left shift clears bits 0 and 1, and the right shift those above 4.
Cells cellsUnder(const Rect& box, Point cellsPerPixel) {
    const auto cell = [](double position, int count) { return std::clamp(static_cast<int>(position), 0, count - 1); };
    const int left = cell(box.x * cellsPerPixel.x, GRID_COLUMNS);
    const int right = cell(box.right() * cellsPerPixel.x, GRID_COLUMNS);
    return {(~0ULL << left) & (~0ULL >> (GRID_COLUMNS - 1 - right)), cell(box.y * cellsPerPixel.y, Frame::GRID_ROWS),
            cell(box.bottom() * cellsPerPixel.y, Frame::GRID_ROWS)};
}

bool overlaps(const Frame::Batch& batch, const Cells& cells) {
    for (int row = cells.firstRow; row <= cells.lastRow; ++row)
        if (batch.coveredCells[row] & cells.columns)
            return true;
    return false;
}

} // namespace

void Frame::Batch::addPolygon(std::span<const Vertex> corners) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner: four corners starting at vertex 8 give 8, 9, 10 and 8, 10,
    // 11.
    for (int corner = first + 2; corner < static_cast<int>(vertices.size()); ++corner) {
        indices.push_back(first);
        indices.push_back(corner - 1);
        indices.push_back(corner);
    }
}

void Frame::reset(Size size, Color background) {
    _size = size;
    _cellsPerPixel = {1.0 * GRID_COLUMNS / std::max(size.width, 1), 1.0 * GRID_ROWS / std::max(size.height, 1)};
    _background = background;
    _regions.startFrame(size);
    for (Batch& batch : _batches)
        batch.page.reset();
    _batchCount = 0;
}

Frame::Batch& Frame::batchFor(const std::shared_ptr<TexturePage>& page, const Rect& box) {
    const Cells cells = cellsUnder(box, _cellsPerPixel);
    Batch* earliest = nullptr;
    for (std::size_t i = _batchCount; i-- > 0;) {
        if (!page || _batches[i].page == page)
            earliest = &_batches[i];
        // Tested after the match, since a shape may join the batch it overlaps, where its
        // triangles come last, but may not go past it.
        if (i > 0 && overlaps(_batches[i], cells))
            break;
    }
    Batch& batch = earliest ? *earliest : openBatch(page);
    for (int row = cells.firstRow; row <= cells.lastRow; ++row)
        batch.coveredCells[row] |= cells.columns;
    return batch;
}

Frame::Batch& Frame::openBatch(const std::shared_ptr<TexturePage>& page) {
    // Growing can move the batches, so a reference handed out earlier may dangle after this.
    if (_batchCount == _batches.size())
        _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.page = page;
    batch.vertices.clear();
    batch.indices.clear();
    batch.isMinified = false;
    batch.coveredCells.fill(0);
    return batch;
}

} // namespace engine
