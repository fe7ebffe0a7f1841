/*
 * Finds a small page for a set of rectangles by packing them with stb_rect_pack at a series of
 * widths and keeping the result with the least area.
 */
#include "tools/baker/Packing.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace baker {
namespace {

constexpr int WIDTH_STEP_PIXELS = 64;

// `width` is only a limit: the page returned is cut down to what the rectangles cover. With a
// margin of 4, a picture 100 wide takes up 108, and its place is the corner inside the margin.
std::optional<Packing> packAtWidth(const std::vector<Size>& sizes, int margin, int width) {
    std::vector<stbrp_rect> rectangles(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        rectangles[i].w = sizes[i].width + 2 * margin;
        rectangles[i].h = sizes[i].height + 2 * margin;
    }

    stbrp_context context;
    // With one node per pixel of width, the library need not round widths up.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_init_target(&context, width, MAX_PAGE_PIXELS, nodes.data(), width);
    if (!rectangles.empty() && !stbrp_pack_rects(&context, rectangles.data(), static_cast<int>(rectangles.size())))
        return std::nullopt;

    Packing packing{.page = {1, 1}, .places = {}};
    for (const stbrp_rect& rectangle : rectangles) {
        packing.places.push_back({rectangle.x + margin, rectangle.y + margin});
        packing.page.width = std::max(packing.page.width, rectangle.x + rectangle.w);
        packing.page.height = std::max(packing.page.height, rectangle.y + rectangle.h);
    }
    return packing;
}

} // namespace

std::optional<Packing> pack(const std::vector<Size>& sizes, int margin) {
    const auto area = [](const Packing& packing) { return packing.page.width * packing.page.height; };
    std::optional<Packing> best;
    for (int width = WIDTH_STEP_PIXELS; width <= MAX_PAGE_PIXELS; width += WIDTH_STEP_PIXELS) {
        auto packing = packAtWidth(sizes, margin, width);
        // On equal areas the narrower limit, tried first, stays. The largest area, 4096 x 4096,
        // fits an int.
        if (packing && (!best || area(*packing) < area(*best)))
            best = std::move(packing);
    }
    return best;
}

} // namespace baker
