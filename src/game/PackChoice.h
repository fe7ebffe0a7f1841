#pragma once

#include "db/vo/PackVO.h"

#include <vector>

namespace engine {
class Random;
}

// The rules by which packs are offered for a round and shared out among its questions.
namespace quorvane {

bool isOwned(const PackVO& pack, const std::vector<int>& ownedIds);

/// Moves the owned packs to the front, keeping their order, and unticks all others. Returns how many are owned.
int putOwnPacksFirst(std::vector<PackPtr>& packs, const std::vector<int>& ownedIds);

/// How many packs the choice shows: the owned ones and a teaser of locked ones, in whole rows of two where possible.
int shownPackCount(int ownedCount, int totalCount);

std::vector<PackPtr> tickedPacks(const std::vector<PackPtr>& packs);

/// A pack for each of a round's six questions, drawn so that none comes again before all have had their turn. Empty
/// for an empty pool.
std::vector<PackPtr> spreadOverSlots(std::vector<PackPtr> pool, engine::Random& random);

} // namespace quorvane
