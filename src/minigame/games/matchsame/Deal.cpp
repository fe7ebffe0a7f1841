/*
 * Deals the two cards of a round: the upper one first, then the lower, which repeats one upper
 * tile in a slot of its own and fills the rest with distractors or a coin.
 */
#include "minigame/games/matchsame/Deal.h"

#include "minigame/Palette.h"

#include <algorithm>
#include <numeric>

namespace quorvane {
namespace {

constexpr double COIN_CHANCE_PER_SLOT = 0.08;
/// The last shape is never a distractor.
constexpr int DISTRACTOR_SHAPES = Deal::SHAPES - 1;

engine::Color drawColor(engine::Random& random) {
    return palette::TILES[random.below(palette::TILES.size())];
}

Tile drawDistractor(engine::Random& random, const Deal::Card& upper) {
    // Redraws until the tile is not on the upper card. The same shape in another colour is
    // allowed, and with four shapes against three upper tiles there is always something left to
    // find.
    while (true) {
        const Tile tile{random.below(DISTRACTOR_SHAPES), drawColor(random)};
        if (std::ranges::count(upper.slots, std::optional(tile)) == 0)
            return tile;
    }
}

} // namespace

Deal Deal::draw(engine::Random& random, bool mayHoldCoin) {
    std::array<int, SHAPES> shapes{};
    std::iota(shapes.begin(), shapes.end(), 0);
    // Taking the first three of the shuffled shapes keeps the upper card's shapes distinct, so its
    // common tile appears there once.
    random.shuffle(shapes);

    Deal deal;
    for (int slot = 0; slot < SLOTS; ++slot)
        deal.upper.slots[slot] = Tile{shapes[slot], drawColor(random)};
    deal.upper.commonSlot = random.below(SLOTS);
    deal.lower.commonSlot = random.below(SLOTS);

    for (int slot = 0; slot < SLOTS; ++slot) {
        if (slot == deal.lower.commonSlot)
            deal.lower.slots[slot] = deal.upper.slots[deal.upper.commonSlot];
        else if (mayHoldCoin && random.next() > 1 - COIN_CHANCE_PER_SLOT)
            mayHoldCoin = false;
        else
            deal.lower.slots[slot] = drawDistractor(random, deal.upper);
    }
    return deal;
}

} // namespace quorvane
