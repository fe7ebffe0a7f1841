#pragma once

#include "tools/baker/Bitmap.h"

#include <optional>
#include <vector>

namespace baker {

/// Pixels. Every graphics card that the game runs on takes a texture this large.
constexpr int MAX_PAGE_PIXELS = 4096;

/// Where each rectangle lies on a page, in the order in which they were given.
struct Packing {
    Size page;
    std::vector<Point> places;
};

/// Lays rectangles out on the smallest page found, each with `margin` pixels of its own on all sides.
/// Gives nothing when they do not fit the largest page.
std::optional<Packing> pack(const std::vector<Size>& sizes, int margin);

} // namespace baker
