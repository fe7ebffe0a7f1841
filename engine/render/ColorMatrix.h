#pragma once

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

    friend bool operator==(const ColorMatrix&, const ColorMatrix&) = default;
};

} // namespace engine
