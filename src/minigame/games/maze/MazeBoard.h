#pragma once

#include "engine/display/Container.h"
#include "engine/motion/FixedSteps.h"
#include "minigame/games/maze/Maze.h"

namespace quorvane {

class Assets;

/// The picture of a maze: a path for each join, drawn a few at a time once the board is on the stage. It dispatches
/// COMPLETE with the last one.
class MazeBoard final : public engine::Container {
public:
    MazeBoard(const Maze& maze, double areaWidth, double areaHeight, Assets& assets);

    /// The square of path at a node. Its top-left corner is the node's point.
    engine::Rect nodeBox(Cell node) const;
    engine::Point nodePoint(Cell node) const;
    double cellWidth() const { return _cell.x; }

private:
    void drawStep();
    void drawPath(Cell from, Cell to);

    const Maze& _maze;
    Assets& _assets;
    engine::Point _cell;
    engine::Rect _startBox;
    /// Paths overlap at the nodes, so all of their outlines lie under all of them.
    engine::Container& _outlines;
    int _cursor = 0;
    engine::FixedSteps _steps;
    engine::Subscription _drawing;
};

} // namespace quorvane
