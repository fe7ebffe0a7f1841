/*
 * Grows the maze as a tree that stores only a parent for each node, and reads from it which
 * neighbours are joined: a way is open when either node is the other's parent.
 */
#include "minigame/games/maze/Maze.h"

#include "minigame/games/maze/FibonacciHeap.h"

namespace quorvane {
namespace {

constexpr double MIN_WEIGHT = 1;
constexpr double MAX_WEIGHT = 51;
constexpr double COIN_CHANCE = 0.5;

} // namespace

// Prim's algorithm. It looks at each edge once, from the end that joins the tree first, so the weight is drawn then.
Maze::Maze(engine::Random& random) {
    using Heap = FibonacciHeap<Cell>;
    Heap heap;
    std::array<Heap::Node*, NODE_COUNT> outsideTree{};
    // Key 0 brings START out first. The others wait at infinity, so the first weight drawn for a
    // node always gives it a parent.
    for (int index = 0; index < NODE_COUNT; ++index)
        outsideTree[index] = &heap.insert(nodeAt(index), nodeAt(index) == START ? 0 : Heap::INFINITE_KEY);

    while (!heap.empty()) {
        const Cell node = heap.removeMin()->data;
        // The heap's node is destroyed at the end of the line above, so its handle must go. Null
        // also marks the cell as in the tree.
        outsideTree[indexOf(node)] = nullptr;
        for (const Heading heading : HEADINGS) {
            const Cell neighbour = node.toward(heading);
            Heap::Node* entry = contains(neighbour) ? outsideTree[indexOf(neighbour)] : nullptr;
            if (!entry)
                continue;
            // With an entry at 30, a weight of 12 moves the neighbour to this parent; 40 leaves
            // it.
            if (const double weight = random.between(MIN_WEIGHT, MAX_WEIGHT); weight < entry->key) {
                _parents[indexOf(neighbour)] = node;
                heap.decreaseKey(*entry, weight);
            }
        }
    }
}

bool Maze::isOpen(Cell node, Heading heading) const {
    const Cell neighbour = node.toward(heading);
    return contains(neighbour) && (parentOf(neighbour) == node || parentOf(node) == neighbour);
}

std::optional<Cell> Maze::drawCoinNode(engine::Random& random) {
    if (random.next() <= COIN_CHANCE)
        return std::nullopt;
    // Bottom left: columns 1 and 2, rows 8 and 9.
    if (random.below(2) == 0)
        return Cell{1 + random.below(2), ROW - 1 - random.below(2)};
    // Top right: columns 5 and 6, rows 1 and 2.
    return Cell{COL - 1 - random.below(2), 1 + random.below(2)};
}

} // namespace quorvane
