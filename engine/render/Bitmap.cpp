#include "engine/render/Bitmap.h"

#include "engine/render/ColorMatrix.h"

#include <algorithm>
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

/// What a pixel of a shrunk row takes from the pixels of the row: from `first` on, `weights` of each, adding up to the
/// denominator.
struct Share {
    int first = 0;
    std::vector<int> weights;
};

/// On a grid `numerator` times finer than the pixels, pixel i spans [i * numerator, (i + 1) * numerator), and pixel j
/// of the shrunk row [j * denominator, (j + 1) * denominator): each takes as much of the other as they overlap.
std::vector<Share> shares(int length, int numerator, int denominator) {
    std::vector<Share> result(static_cast<std::size_t>(length) * numerator / denominator);
    for (std::size_t j = 0; j < result.size(); ++j) {
        const int start = static_cast<int>(j) * denominator;
        const int end = start + denominator;
        result[j].first = start / numerator;
        for (int i = result[j].first; i * numerator < end; ++i)
            result[j].weights.push_back(std::min(end, (i + 1) * numerator) - std::max(start, i * numerator));
    }
    return result;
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

Bitmap Bitmap::shrunk(int numerator, int denominator) const {
    const std::vector<Share> across = shares(width, numerator, denominator);
    const std::vector<Share> down = shares(height, numerator, denominator);
    Bitmap result(static_cast<int>(across.size()), static_cast<int>(down.size()));
    const int whole = denominator * denominator;
    std::vector<int> column(4UL * width);
    for (int y = 0; y < result.height; ++y) {
        std::ranges::fill(column, 0);
        for (std::size_t k = 0; k < down[y].weights.size(); ++k) {
            const std::uint8_t* row = at(0, down[y].first + static_cast<int>(k));
            for (std::size_t i = 0; i < column.size(); ++i)
                column[i] += down[y].weights[k] * row[i];
        }
        std::uint8_t* into = result.at(0, y);
        for (const Share& share : across) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (std::size_t k = 0; k < share.weights.size(); ++k)
                    sum += share.weights[k] * column[4 * (share.first + k) + channel];
                *into++ = static_cast<std::uint8_t>((sum + whole / 2) / whole);
            }
        }
    }
    return result;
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
