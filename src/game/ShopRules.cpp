/*
 * Decides which packs can be bought, what they cost together and how their play figures read.
 * BulkOffer relies on isForSale() to keep unusable prices out of its sum.
 */
#include "game/ShopRules.h"

#include "game/PackChoice.h"
#include "utils/QuorUtils.h"

#include <cmath>

namespace quorvane {

// A price of 0 counts as for sale.
bool isForSale(const PackVO& pack) {
    return std::isfinite(pack.price) && pack.price >= 0;
}

// 10 coins less a price of 2.5 leave 7.
int coinsAfterPaying(int coins, double price) {
    return static_cast<int>(coins - price);
}

BulkOffer::BulkOffer(const std::vector<PackPtr>& packs, const std::vector<int>& ownedIds) {
    for (const PackPtr& pack : packs) {
        if (isForSale(*pack) && !isOwned(*pack, ownedIds)) {
            packIds.push_back(pack->id);
            // Each price is cut before adding, so 2.9 and 3.5 make 5, not 6.
            total += std::trunc(pack->price);
        }
    }
}

int wholePercent(double rate) {
    // 29 of 100 is a hair below 0.29 as a real, and must not show as 28.
    constexpr double TOLERANCE = 1e-9;
    return static_cast<int>(rate * 100 + TOLERANCE);
}

// Both conditions are needed: a played pack with a perfect rate still shows "100%".
std::string successRateText(double rate, int useCount) {
    const int percent = wholePercent(rate);
    return (percent == 100 && useCount == 0 ? "-" : std::to_string(percent)) + "%";
}

std::string seenQuestionsText(const PackVO& pack) {
    const auto seen = static_cast<int>(QuorUtils::clip(pack.useCount, 0, pack.questionsCount));
    return std::to_string(seen) + "/" + std::to_string(pack.questionsCount);
}

} // namespace quorvane
