#include "engine/render/Bitmap.h"

#include "engine/render/ColorMatrix.h"

#include <cmath>

namespace engine {
namespace {

void blendOver(std::uint8_t* pixel, Color color, double coverage) {
    if (coverage == 0)
        return;
    const std::array<Color, 4> channels{color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF, 255};
    for (int i = 0; i < 4; ++i)
        pixel[i] = static_cast<std::uint8_t>(pixel[i] + (1.0 * channels[i] - pixel[i]) * coverage + 0.5);
}

/// std::hypot guards against overflow at several times the cost, which shows when it runs for every pixel.
double length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

/// Negative inside; exact for a circle, and close to it near the edge of any ellipse.
double distanceToEllipse(Point fromCenter, Point radius) {
    const double level = length(fromCenter.x / radius.x, fromCenter.y / radius.y);
    const double slope = length(fromCenter.x / (radius.x * radius.x), fromCenter.y / (radius.y * radius.y));
    return slope == 0 ? -std::min(radius.x, radius.y) : level * (level - 1) / slope;
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : width(std::max(width, 0)), height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height * 4) {}

void Bitmap::applyFilter(const ColorMatrix& filter) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        std::uint8_t* pixel = &pixels[i];
        const double toStraight = pixel[3] == 0 ? 0 : 255.0 / pixel[3];
        const std::array<double, 4> rgba{pixel[0] * toStraight, pixel[1] * toStraight, pixel[2] * toStraight,
                                         1.0 * pixel[3]};
        const double alpha = filter.channel(3, rgba);
        for (int row = 0; row < 3; ++row)
            pixel[row] = static_cast<std::uint8_t>(filter.channel(row, rgba) * alpha / 255 + 0.5);
        pixel[3] = static_cast<std::uint8_t>(alpha + 0.5);
    }
}

void Bitmap::drawEllipse(const Rect& box, Color fill, Color outline, double outlineWidth) {
    if (box.isEmpty())
        return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double distance =
                distanceToEllipse(Point{x + 0.5, y + 0.5} - box.center(), {box.width / 2, box.height / 2});
            blendOver(at(x, y), fill, std::clamp(0.5 - distance, 0.0, 1.0));
            if (outlineWidth > 0)
                blendOver(at(x, y), outline, std::clamp(0.5 + outlineWidth / 2 - std::abs(distance), 0.0, 1.0));
        }
    }
}

} // namespace engine
