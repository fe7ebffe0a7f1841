#pragma once

#include "engine/render/Geometry.h"

#include <array>

/// The colours that the minigames tint and draw with.
namespace quorvane::palette {

/// Of match tiles and of cars: white, red, cyan, yellow, green.
inline constexpr std::array<engine::Color, 5> TILES{0xFFFFFF, 0xFF0000, 0x00FFEE, 0xFFE400, 0x11ED00};

inline constexpr engine::Color OUTLINE = 0x2B2B33;
inline constexpr engine::Color CLOUD = 0xD3F3ED;
inline constexpr engine::Color GRASS = 0x9FE35A;
inline constexpr engine::Color GRASS_SHADE = 0x7CC43C;
inline constexpr engine::Color EARTH = 0xC98F55;
inline constexpr engine::Color EARTH_SHADE = 0xA9723E;
inline constexpr engine::Color ASPHALT = 0x6B7080;
inline constexpr engine::Color KERB = 0xE6E6E6;
inline constexpr engine::Color WHITE = 0xFFFFFF;

} // namespace quorvane::palette
