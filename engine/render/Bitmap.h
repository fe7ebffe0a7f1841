#pragma once

#include "engine/render/Geometry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in main memory: rows of premultiplied RGBA bytes, top first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    /// Transparent all over.
    Bitmap(int width, int height);

    /// From the bytes of a picture file; nothing when they are no picture or an absurdly large one. Any thread.
    static std::optional<Bitmap> decode(std::string_view bytes);

    /// Paints the ellipse that fits `box`, with a smooth outline centred on its edge.
    void drawEllipse(const Rect& box, Color fill, Color outline, double outlineWidth);
};

} // namespace engine
