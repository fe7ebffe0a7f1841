#pragma once

#include "engine/render/Geometry.h"
#include "minigame/Heading.h"

namespace quorvane {

/// The grid of the cross-road game, in pixels of the game's area, and where on it the brain may go. The brain's places
/// are cells whose columns are thirds of a grid cell, counted from the middle of the screen.
struct RoadField {
    static constexpr int ROWS = 5;
    static constexpr int FINISH_ROW = -1;
    static constexpr Cell START{0, ROWS};

    RoadField(double areaWidth, double areaHeight);

    double rowTop(int row) const { return top + row * cellHeight; }
    /// The middle of a brain of that height standing there.
    engine::Point brainPoint(Cell place, double brainHeight) const;
    /// The brain keeps between the start and the finish row, and stops a cell from either side.
    bool allowsMove(Cell from, Heading heading) const;
    engine::Rect finishBox(engine::Point markerSize) const;

    double width;
    double top;
    double cellWidth;
    double cellHeight;

private:
    double columnX(int column) const;
};

} // namespace quorvane
