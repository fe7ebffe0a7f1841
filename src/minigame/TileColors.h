#pragma once

#include "engine/render/Geometry.h"

#include <array>

namespace quorvane {

/// The tints of match tiles and of cars: white, red, cyan, yellow, green.
inline constexpr std::array<engine::Color, 5> TILE_COLORS{0xFFFFFF, 0xFF0000, 0x00FFEE, 0xFFE400, 0x11ED00};

} // namespace quorvane
