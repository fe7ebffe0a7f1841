/*
 * Tests a priority queue whose nodes stay reachable after insertion, so that a key can be lowered
 * or a node removed from the middle. One test runs a long random mix of operations beside an
 * ordered set and walks all links after each step. The others pin down single cases: equal keys,
 * cascading cuts, infinite keys and unions.
 */
#include "minigame/games/maze/FibonacciHeap.h"

#include "engine/runtime/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quorvane {
namespace {

using Heap = FibonacciHeap<int>;

/// Checks the links and the order of a ring of siblings and all below it, and counts the nodes.
int checkRing(const Heap::Node* first, const Heap::Node* parent) {
    int siblings = 0;
    int nodes = 0;
    // The ring is circular, so the walk ends where the next node would be the first again. A null
    // ring, as below a leaf or in an empty heap, counts 0.
    for (const Heap::Node* node = first; node; node = node->right == first ? nullptr : node->right) {
        EXPECT_EQ(node->parent, parent);
        EXPECT_EQ(node->right->left, node);
        // No child may have a smaller key than its parent. In the root ring, first is the heap's
        // minimum, so no root may lie below it.
        EXPECT_GE(node->key, parent ? parent->key : first->key);
        ++siblings;
        nodes += 1 + checkRing(node->child, node);
    }
    EXPECT_TRUE(!parent || parent->degree == siblings);
    return nodes;
}

TEST(FibonacciHeap, AgreesWithAnOrderedSetOverRandomOperations) {
    engine::Random random(7);
    Heap heap;
    std::map<int, Heap::Node*> handles;
    std::set<std::pair<double, int>> expected;

    for (int item = 0; item < 4000; ++item) {
        // An empty heap can only be inserted into. Up to item 1999 the draw is 0 to 7: three
        // values insert, three lower a key and two remove, so the heap tends to grow. Later five
        // of eleven values remove and it tends to shrink.
        const int operation = heap.empty() ? 0 : random.below(item < 2000 ? 8 : 11);
        if (operation < 3) {
            // With only 50 different keys, ties are frequent.
            const double key = random.below(50);
            handles[item] = &heap.insert(item, key);
            expected.emplace(key, item);
        } else {
            // The map and the heap hold the same items, so the heap's size also bounds the
            // position in the map.
            const auto [chosen, node] = *std::next(handles.begin(), random.below(heap.size()));
            ASSERT_EQ(heap.search(chosen), node);
            const double key = node->key;
            if (operation < 6) {
                const double lower = key - random.below(20);
                heap.decreaseKey(*node, lower);
                // Erasing comes first: the key may be lowered by 0, and then adding the equal pair
                // before erasing it would lose the item.
                expected.erase({key, chosen});
                expected.emplace(lower, chosen);
            } else {
                const bool lowest = operation % 2 == 0;
                // Among equal lowest keys the heap may choose another item than the set would, so
                // only the key is taken from the set and the item from the heap.
                const std::pair gone =
                    lowest ? std::pair(expected.begin()->first, heap.min()->data) : std::pair(key, chosen);
                const auto removed = lowest ? heap.removeMin() : heap.remove(*node);
                ASSERT_EQ(removed->data, gone.second);
                ASSERT_EQ(expected.erase(gone), 1u);
                ASSERT_FALSE(removed->inHeap);
                ASSERT_EQ(heap.search(gone.second), nullptr);
                handles.erase(gone.second);
            }
        }
        ASSERT_EQ(heap.size(), std::ssize(expected));
        ASSERT_EQ(checkRing(heap.min(), nullptr), heap.size());
    }
}

TEST(FibonacciHeap, RefusesAHigherKeyAndKeepsTheEarlierOfEqualKeys) {
    Heap heap;
    heap.insert(0, 5);
    Heap::Node& first = heap.insert(1, 3);
    // Lowering a key to its present value is allowed, but must not make the newer node the
    // minimum.
    heap.decreaseKey(heap.insert(2, 3), 3);
    EXPECT_THROW(heap.decreaseKey(first, 4), std::invalid_argument);
    EXPECT_EQ(heap.min(), &first);
    EXPECT_EQ(first.key, 3);

    heap.clear();
    EXPECT_EQ(heap.removeMin(), nullptr);
    EXPECT_EQ(heap.size(), 0);
}

TEST(FibonacciHeap, CutsAParentThatLosesItsSecondChild) {
    Heap heap;
    for (int item = 0; item <= 8; ++item)
        heap.insert(item, item);
    // Removing 0 joins the eight remaining nodes into one tree, whose root has children of degree
    // 0, 1 and 2. The loop below looks for the last of these.
    heap.removeMin();
    Heap::Node* parent = heap.min()->child;
    while (parent->degree < 2)
        parent = parent->right;

    // Losing one child only marks the parent. Losing the second cuts the parent off as well and
    // makes it an unmarked root.
    heap.decreaseKey(*parent->child, -1);
    EXPECT_TRUE(parent->mark && parent->parent);
    heap.decreaseKey(*parent->child, -2);
    EXPECT_FALSE(parent->mark || parent->parent);
}

TEST(FibonacciHeap, RemovesTheGivenNodeEvenWhenAnotherIsAtMinusInfinity) {
    Heap heap;
    heap.insert(1, -Heap::INFINITE_KEY);
    // A removal that lowered the key to minus infinity and then took the minimum could return item
    // 1, which already has that key.
    EXPECT_EQ(heap.remove(heap.insert(2, 0))->data, 2);
}

TEST(FibonacciHeap, AUnionHoldsTheItemsOfBoth) {
    Heap odd;
    Heap even;
    for (int item = 0; item < 10; ++item)
        (item % 2 ? odd : even).insert(item, item);

    // The inner unions have an empty heap once on the left and once on the right.
    Heap all = Heap::unite(Heap::unite({}, std::move(odd)), Heap::unite(std::move(even), {}));
    ASSERT_EQ(all.size(), 10);
    for (int item = 0; item < 10; ++item)
        EXPECT_EQ(all.removeMin()->data, item);
    EXPECT_TRUE(all.empty());
}

} // namespace
} // namespace quorvane
