/*
 * Sorts, counts and draws the packs offered for a round. The count that putOwnPacksFirst() returns
 * fits shownPackCount(), and the ticked packs can serve as the pool of spreadOverSlots().
 */
#include "game/PackChoice.h"

#include "engine/runtime/Random.h"

#include <algorithm>
#include <iterator>

namespace quorvane {
namespace {

constexpr std::size_t SLOT_COUNT = 6;
constexpr int TEASER_PACKS = 8;

} // namespace

bool isOwned(const PackVO& pack, const std::vector<int>& ownedIds) {
    return std::ranges::find(ownedIds, pack.id) != ownedIds.end();
}

int putOwnPacksFirst(std::vector<PackPtr>& packs, const std::vector<int>& ownedIds) {
    int owned = 0;
    for (PackPtr& pack : packs) {
        if (isOwned(*pack, ownedIds))
            std::swap(pack, packs[owned++]);
        else
            pack->selected = false;
    }
    return owned;
}

// With 3 owned, 11 are wanted and 12 shown, unless there are fewer in total.
int shownPackCount(int ownedCount, int totalCount) {
    const int wanted = ownedCount + TEASER_PACKS;
    return std::min(wanted + wanted % 2, totalCount);
}

std::vector<PackPtr> tickedPacks(const std::vector<PackPtr>& packs) {
    std::vector<PackPtr> ticked;
    std::ranges::copy_if(packs, std::back_inserter(ticked), &PackVO::selected);
    return ticked;
}

std::vector<PackPtr> spreadOverSlots(std::vector<PackPtr> pool, engine::Random& random) {
    std::vector<PackPtr> slots;
    std::vector<PackPtr> used;
    while (!pool.empty() && slots.size() < SLOT_COUNT) {
        PackPtr& drawn = pool[random.below(static_cast<int>(pool.size()))];
        // `drawn` refers into the pool, so the pack must be stored before the last one overwrites
        // it.
        slots.push_back(drawn);
        used.push_back(drawn);
        drawn = pool.back();
        pool.pop_back();
        // Refilling only when all are drawn makes a pool of two packs give each of them three
        // slots.
        if (pool.empty())
            pool.swap(used);
    }
    return slots;
}

} // namespace quorvane
