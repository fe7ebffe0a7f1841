#pragma once

#include "engine/render/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ColorMatrix;

/// Pixels in main memory: rows of premultiplied RGBA bytes, top first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    /// Transparent all over.
    Bitmap(int width, int height);

    /// From the bytes of a PNG, JPEG or packed texture file; nothing when they are no picture or an absurdly large one. Any thread.
    static std::optional<Bitmap> decode(std::string_view bytes);

    /// As a PNG file, for a picture that is opaque all over.
    std::string encodePng() const;

    std::uint8_t* at(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* at(int x, int y) const { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }

    void applyFilter(const ColorMatrix& filter);
    /// `numerator` / `denominator` as wide and high, each pixel the mean of what it covers of this one; a last part too
    /// short for a whole pixel is left out.
    Bitmap shrunk(int numerator, int denominator) const;

    /// Paints the ellipse that fits `box`, with a smooth outline centred on its edge.
    void drawEllipse(const Rect& box, Color fill, Color outline, double outlineWidth);
};

} // namespace engine
