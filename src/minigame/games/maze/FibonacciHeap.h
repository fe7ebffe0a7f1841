#pragma once

#include "minigame/games/maze/HeapNode.h"

#include <array>
#include <limits>
#include <memory>
#include <stdexcept>

namespace quorvane {

/// A minimum priority queue after Fredman and Tarjan: insertion and key decrease take amortised constant time, removal
/// amortised logarithmic time. It owns its nodes until it hands them out; a node passed to it must still be in it.
template <class T>
class FibonacciHeap {
public:
    using Node = HeapNode<T>;

    static constexpr double INFINITE_KEY = std::numeric_limits<double>::infinity();

    FibonacciHeap() = default;
    FibonacciHeap(FibonacciHeap&& other) noexcept
        : _min(std::exchange(other._min, nullptr)), _size(std::exchange(other._size, 0)) {}
    ~FibonacciHeap() { clear(); }

    bool empty() const { return !_min; }
    int size() const { return _size; }
    /// Null when empty. Of equal keys inserted, the earlier is the minimum.
    Node* min() const { return _min; }

    Node& insert(T data, double key = INFINITE_KEY) {
        Node& node = *new Node(std::move(data), key);
        addRoots(node);
        ++_size;
        return node;
    }

    /// Null when empty.
    std::unique_ptr<Node> removeMin() {
        std::unique_ptr<Node> removed(_min);
        if (!removed)
            return nullptr;
        while (Node* child = removed->child)
            moveToRoots(*child);
        _min = removed->right == removed.get() ? nullptr : removed->right;
        removed->unlink();
        removed->inHeap = false;
        --_size;
        if (_min)
            consolidate();
        return removed;
    }

    /// Throws std::invalid_argument for a higher key, and changes nothing then.
    void decreaseKey(Node& node, double key) {
        if (key > node.key)
            throw std::invalid_argument("Only lower key values allowed");
        node.key = key;
        if (node.parent && node.parent->key > key)
            cut(node);
        if (key < _min->key)
            _min = &node;
    }

    std::unique_ptr<Node> remove(Node& node) {
        // Lowering the key alone would lose the tie with another node that is at minus infinity already.
        node.key = -INFINITE_KEY;
        if (node.parent)
            cut(node);
        _min = &node;
        return removeMin();
    }

    void clear() {
        while (const std::unique_ptr<Node> root{_min}) {
            if (root->child)
                root->spliceRight(*root->child);
            _min = root->right == root.get() ? nullptr : root->right;
            root->unlink();
        }
        _size = 0;
    }

    /// The first node that holds the item, depth first from the minimum rightwards; null when none does.
    Node* search(const T& item) const { return searchRing(_min, item); }

    /// The union of two heaps. Handles to their nodes stay valid.
    static FibonacciHeap unite(FibonacciHeap first, FibonacciHeap second) {
        if (second._min)
            first.addRoots(*std::exchange(second._min, nullptr));
        first._size += second._size;
        return first;
    }

private:
    /// A tree of degree d has at least φ^d nodes, so no heap whose size fits an int gets this far.
    static constexpr int DEGREE_LIMIT = 46;

    /// `lowest` brings its whole ring along, and has the lowest key in it.
    void addRoots(Node& lowest) {
        if (_min)
            _min->spliceRight(lowest);
        if (!_min || lowest.key < _min->key)
            _min = &lowest;
    }

    void moveToRoots(Node& node) {
        Node& parent = *std::exchange(node.parent, nullptr);
        if (--parent.degree == 0)
            parent.child = nullptr;
        else if (parent.child == &node)
            parent.child = node.right;
        node.unlink();
        _min->spliceRight(node);
    }

    /// Makes the node a root, and with it every ancestor that thereby loses its second child.
    void cut(Node& node) {
        Node* next = &node;
        do {
            Node& moved = *std::exchange(next, next->parent);
            moveToRoots(moved);
            moved.mark = false;
        } while (next->parent && next->mark);
        if (next->parent)
            next->mark = true;
    }

    /// Links trees of equal degree until all roots differ in degree.
    void consolidate() {
        std::array<Node*, DEGREE_LIMIT> byDegree{};
        for (Node* waiting = std::exchange(_min, nullptr); waiting;) {
            Node* tree = std::exchange(waiting, waiting->right == waiting ? nullptr : waiting->right);
            tree->unlink();
            while (Node* twin = std::exchange(byDegree[tree->degree], nullptr)) {
                if (tree->key > twin->key)
                    std::swap(tree, twin);
                link(*twin, *tree);
            }
            byDegree[tree->degree] = tree;
        }
        for (Node* tree : byDegree)
            if (tree)
                addRoots(*tree);
    }

    static void link(Node& child, Node& parent) {
        if (parent.child)
            parent.child->spliceRight(child);
        else
            parent.child = &child;
        ++parent.degree;
        child.parent = &parent;
        child.mark = false;
    }

    static Node* searchRing(Node* first, const T& item) {
        for (Node* node = first; node; node = node->right == first ? nullptr : node->right)
            if (Node* found = node->data == item ? node : searchRing(node->child, item))
                return found;
        return nullptr;
    }

    Node* _min = nullptr;
    int _size = 0;
};

} // namespace quorvane
