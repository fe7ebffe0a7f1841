#pragma once

#include "minigame/BaseMiniGame.h"
#include "minigame/games/maze/Maze.h"

namespace quorvane {

class ArrowPad;
class CornerText;
class MazeBoard;

/// The player walks a brain through a fresh maze, one node a touch, from the top left to the bottom right. The clock
/// starts when the maze is drawn.
class MazeGame final : public BaseMiniGame {
public:
    MazeGame();

    void init(double width, double height, IGame& root) override;

private:
    void prepare();
    void start() override;
    /// By its top-left corner.
    void placeOnNode(engine::DisplayObject& item, Cell node) const;
    void move(Heading heading);

    const Maze _maze;
    Cell _node = Maze::START;
    /// Until the coin is taken.
    std::optional<Cell> _coinNode;
    engine::Ref<engine::DisplayObject> _coin;
    MazeBoard* _board = nullptr;
    engine::Image* _brain = nullptr;
    ArrowPad* _arrows = nullptr;
    CornerText* _clockText = nullptr;
};

} // namespace quorvane
