/*
 * Turns the brain's cells into pixels and decides which steps stay on the field. The sizes are
 * fixed at construction, with cell sizes cut to whole pixels, and everything else is worked out
 * from them.
 */
#include "minigame/games/crossroad/RoadField.h"

#include <cmath>

namespace quorvane {
namespace {

constexpr int CELLS_ACROSS = 7;
constexpr int STEPS_PER_CELL = 3;
constexpr double HEIGHT_PER_WIDTH = 0.65;
/// Of the height by which the area exceeds a square.
constexpr double SHARE_ABOVE_FIELD = 0.28;
/// From the top of a row to the brain's middle, in brain heights.
constexpr double BRAIN_DROP = 0.4;

} // namespace

RoadField::RoadField(double areaWidth, double areaHeight)
    : width(areaWidth), top(std::trunc((areaHeight - areaWidth) * SHARE_ABOVE_FIELD)),
      cellWidth(std::trunc(areaWidth / CELLS_ACROSS)),
      cellHeight(std::trunc(std::trunc(HEIGHT_PER_WIDTH * areaWidth) / ROWS)) {}

engine::Point RoadField::brainPoint(Cell place, double brainHeight) const {
    return {columnX(place.column), rowTop(place.row) + BRAIN_DROP * brainHeight};
}

bool RoadField::allowsMove(Cell from, Heading heading) const {
    switch (heading) {
    // The test looks at the cell being left, not the one entered. With a width of 700 and cells of
    // 100, column -7 lies at 116.7 and may still step to -8 at 83.3, where the brain stops; the
    // right side mirrors this with column 8.
    case Heading::Left: return columnX(from.column) > cellWidth;
    case Heading::Right: return columnX(from.column) < width - cellWidth;
    case Heading::Up: return from.row > FINISH_ROW;
    case Heading::Down: return from.row < START.row;
    }
    return false;
}

engine::Rect RoadField::finishBox(engine::Point markerSize) const {
    // The marker hangs its own height below the top of the finish row.
    return {std::trunc((width - markerSize.x) / 2), rowTop(FINISH_ROW) + markerSize.y, markerSize.x, markerSize.y};
}

double RoadField::columnX(int column) const {
    return width / 2 + column * cellWidth / STEPS_PER_CELL;
}

} // namespace quorvane
