#pragma once

#include "engine/render/Geometry.h"

#include <array>

namespace engine {

/// A colour filter: four rows (red, green, blue, alpha) of four factors and an offset, on straight channels of 0 to
/// 255.
struct ColorMatrix {
    std::array<double, 20> values{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// Spreads the filtered colours around mid-grey: 0 changes nothing, 1 doubles the contrast.
    void adjustContrast(double amount) {
        const double factor = amount + 1;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 5; ++column)
                values[row * 5 + column] *= factor;
            values[row * 5 + 4] += 128 * (1 - factor);
        }
    }

    /// One channel (0 is red, 3 is alpha) of the filtered colour.
    double channel(int row, const std::array<double, 4>& rgba) const {
        const double* factors = &values[row * 5];
        return std::clamp(factors[0] * rgba[0] + factors[1] * rgba[1] + factors[2] * rgba[2] + factors[3] * rgba[3] + factors[4], 0.0, 255.0);
    }

    Color apply(Color color) const {
        const std::array<double, 4> rgba{1.0 * (color >> 16 & 0xFF), 1.0 * (color >> 8 & 0xFF), 1.0 * (color & 0xFF), 255};
        Color filtered = 0;
        for (int row = 0; row < 3; ++row)
            filtered = filtered << 8 | static_cast<Color>(channel(row, rgba) + 0.5);
        return filtered;
    }

    friend bool operator==(const ColorMatrix&, const ColorMatrix&) = default;
};

} // namespace engine
