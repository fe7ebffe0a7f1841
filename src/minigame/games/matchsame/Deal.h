#pragma once

#include "engine/render/Geometry.h"
#include "engine/runtime/Random.h"

#include <array>
#include <optional>

namespace quorvane {

struct Tile {
    int shape = 0;
    engine::Color color = 0xFFFFFF;

    friend bool operator==(Tile, Tile) = default;
};

/// The two cards of one round of match-same. Exactly one tile stands on both.
struct Deal {
    static constexpr int SLOTS = 3;
    static constexpr int SHAPES = 5;

    struct Card {
        /// A slot without a tile holds the coin.
        std::array<std::optional<Tile>, SLOTS> slots;
        int commonSlot = 0;
    };

    /// While `mayHoldCoin`, one slot of the lower card may get the coin.
    static Deal draw(engine::Random& random, bool mayHoldCoin);

    Card upper;
    Card lower;
};

} // namespace quorvane
