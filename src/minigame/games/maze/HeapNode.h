#pragma once

#include <utility>

namespace quorvane {

/// One entry of a FibonacciHeap, and its caller's handle to it. Only the heap changes it.
template <class T>
struct HeapNode {
    HeapNode(T item, double priority) : data(std::move(item)), key(priority) {}
    HeapNode(const HeapNode&) = delete;
    HeapNode& operator=(const HeapNode&) = delete;

    /// Joins the whole ring of `other` into this node's ring, beginning at this node's right.
    void spliceRight(HeapNode& other) {
        HeapNode* const last = other.left;
        last->right = right;
        right->left = last;
        right = &other;
        other.left = this;
    }

    /// Leaves its siblings for a ring of its own.
    void unlink() {
        left->right = right;
        right->left = left;
        left = right = this;
    }

    T data;
    double key;
    HeapNode* parent = nullptr;
    /// Any one of the children.
    HeapNode* child = nullptr;
    /// Siblings form a ring.
    HeapNode* left = this;
    HeapNode* right = this;
    /// The number of children.
    int degree = 0;
    /// It has lost a child since it last became a child itself.
    bool mark = false;
    bool inHeap = true;
};

} // namespace quorvane
