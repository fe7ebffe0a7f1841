#pragma once

#include <array>

namespace quorvane {

/// Where an arrow button points.
enum class Heading { Left, Right, Up, Down };

inline constexpr std::array HEADINGS{Heading::Left, Heading::Right, Heading::Up, Heading::Down};

/// A place on a grid whose rows count downwards.
struct Cell {
    int column = 0;
    int row = 0;

    constexpr Cell toward(Heading heading) const {
        return {column + (heading == Heading::Right) - (heading == Heading::Left),
                row + (heading == Heading::Down) - (heading == Heading::Up)};
    }

    friend bool operator==(Cell, Cell) = default;
};

} // namespace quorvane
