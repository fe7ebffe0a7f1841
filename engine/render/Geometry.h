/*
 * Does the 2D arithmetic for placing and clipping quads, in small value types whose operators
 * return new values. Rectangles stay upright, so a Matrix maps one to the box around its image;
 * exact corners have to be mapped as points. Painter composes matrices with *, maps areas with
 * apply and narrows its clips with intersection.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// 0xRRGGBB.
using Color = std::uint32_t;

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend bool operator==(Point, Point) = default;
};

/// In whole pixels.
struct Size {
    int width = 0;
    int height = 0;

    friend bool operator==(Size, Size) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // Left and top edges are inside, right and bottom ones outside, so rectangles side by side
    // never both hold a point.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }
    Rect inflated(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    // Sizes are held at zero where the rectangles miss each other: spans 0 to 10 and 15 to 20 give
    // left 15 and width 0, not -5. Rectangles that only touch also give an empty result.
    Rect intersection(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }

    // An empty rectangle still counts by its position: a default one united with a span of 50 to
    // 60 gives 0 to 60.
    Rect united(const Rect& other) const {
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& r) const {
        const Point origin = apply(Point{r.x, r.y});
        const Point across{a * r.width, b * r.width};
        const Point down{c * r.height, d * r.height};
        // Each edge vector moves the box's corner only where it is negative. A quarter turn (a 0,
        // b 1, c -1, d 0) of a 10 by 20 area gives across (0, 10) and down (-20, 0), so left is
        // -20 and the box 20 by 10.
        const double left = std::min(across.x, 0.0) + std::min(down.x, 0.0);
        const double top = std::min(across.y, 0.0) + std::min(down.y, 0.0);
        return {origin.x + left, origin.y + top, std::max(across.x, 0.0) + std::max(down.x, 0.0) - left,
                std::max(across.y, 0.0) + std::max(down.y, 0.0) - top};
    }

    bool isInvertible() const { return a * d - b * c != 0; }

    /// The identity when there is no inverse.
    Matrix inverted() const {
        if (!isInvertible())
            return {};
        const double det = a * d - b * c;
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// `inner` first, then `outer`.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
        // The outer transform also moves the inner one's translation, so the order of the operands
        // matters.
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

} // namespace engine
