#pragma once

#include "engine/runtime/Random.h"
#include "minigame/Heading.h"

#include <optional>

namespace quorvane {

/// A grid of nodes joined by the minimum spanning tree of random weights, so that exactly one way leads from any node
/// to any other.
class Maze {
public:
    static constexpr int COL = 7;
    static constexpr int ROW = 10;
    static constexpr int NODE_COUNT = COL * ROW;
    static constexpr Cell START{0, 0};
    static constexpr Cell FINISH{COL - 1, ROW - 1};

    explicit Maze(engine::Random& random);

    /// Nodes are listed column by column, each from the top.
    static constexpr Cell nodeAt(int index) { return {index / ROW, index % ROW}; }

    /// The next node on the way to START, which itself has none.
    std::optional<Cell> parentOf(Cell node) const { return _parents[indexOf(node)]; }
    bool isOpen(Cell node, Heading heading) const;

    /// Half of all games have a coin, on one of four nodes near the bottom left or four near the top right.
    static std::optional<Cell> drawCoinNode(engine::Random& random);

private:
    static constexpr int indexOf(Cell node) { return node.column * ROW + node.row; }
    static constexpr bool contains(Cell node) {
        return node.column >= 0 && node.column < COL && node.row >= 0 && node.row < ROW;
    }

    std::array<std::optional<Cell>, NODE_COUNT> _parents;
};

} // namespace quorvane
