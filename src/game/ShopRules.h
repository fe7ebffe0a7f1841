#pragma once

#include "db/vo/PackVO.h"

#include <vector>

// What packs cost, and what the shop says about them.
namespace quorvane {

/// False for a pack whose price is missing, not a number or negative.
bool isForSale(const PackVO& pack);

/// What is left after paying a price that the coins cover. A fraction of a coin is not given back.
int coinsAfterPaying(int coins, double price);

/// Every pack that is for sale and not yet owned, in the order given, with the sum of the whole parts of their prices.
struct BulkOffer {
    std::vector<int> packIds;
    double total = 0;

    BulkOffer(const std::vector<PackPtr>& packs, const std::vector<int>& ownedIds);
    /// The offer is made only to a player who would have coins left.
    bool suits(int coins) const { return total > 0 && total < coins; }
};

/// The whole percent of a rate from 0 to 1, never rounded up.
int wholePercent(double rate);

/// Such as "75%", or "-%" for a pack that has not been played.
std::string successRateText(double rate, int useCount);

/// How many of the pack's questions have been shown, such as "12/60".
std::string seenQuestionsText(const PackVO& pack);

} // namespace quorvane
