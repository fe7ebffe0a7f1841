/*
 * Tests how packs are ordered, shown and spread over slots, and how the shop puts together a bulk
 * offer and words a pack's statistics. The helpers build numbered, ticked packs and reduce a
 * result to its ids, so that a test can state the expected order as a list of numbers.
 */
#include "engine/runtime/Random.h"
#include "game/PackChoice.h"
#include "game/ShopRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace quorvane {
namespace {

using testing::ElementsAre;

/// Ticked packs with the ids 1, 2, 3 and so on.
std::vector<PackPtr> packsPriced(const std::vector<double>& prices) {
    std::vector<PackPtr> packs;
    for (const double price : prices)
        packs.push_back(
            std::make_shared<PackVO>(PackVO{.id = static_cast<int>(packs.size()) + 1, .price = price, .selected = true}));
    return packs;
}

// Packs for tests in which the price does not matter; each costs 0.
std::vector<PackPtr> somePacks(std::size_t count) {
    return packsPriced(std::vector<double>(count));
}

std::vector<int> idsOf(const std::vector<PackPtr>& packs) {
    std::vector<int> ids;
    for (const PackPtr& pack : packs)
        ids.push_back(pack->id);
    return ids;
}

TEST(PackChoice, OwnPacksComeFirstInStoreOrderAndOnlyTheyStayTicked) {
    auto packs = somePacks(6);
    // No pack has the id 99, so it is not counted.
    EXPECT_EQ(putOwnPacksFirst(packs, {5, 3, 99}), 2);
    // Own packs follow the list's order, not that of the owned ids. The others may change places:
    // the result is that of swapping 1 with 3 and then 2 with 5.
    EXPECT_THAT(idsOf(packs), ElementsAre(3, 5, 1, 4, 2, 6));
    EXPECT_THAT(idsOf(tickedPacks(packs)), ElementsAre(3, 5));
}

TEST(PackChoice, TheTeaserFillsWholeRows) {
    // The number shown never exceeds the total: with 3 owned, 12 are shown of 20 but 11 of 11.
    const struct {
        int owned, total, shown;
    } cases[] = {{1, 20, 10}, {2, 20, 10}, {3, 20, 12}, {3, 11, 11}, {0, 0, 0}};
    for (const auto& [owned, total, shown] : cases)
        EXPECT_EQ(shownPackCount(owned, total), shown) << owned << " of " << total;
}

TEST(PackChoice, NoPackReturnsBeforeAllHaveHadASlot) {
    engine::Random random(1);
    EXPECT_TRUE(spreadOverSlots({}, random).empty());
    for (std::size_t count = 1; count <= 8; ++count) {
        std::set<int> inLastSlot;
        for (int draw = 0; draw < 200; ++draw) {
            const std::vector<int> ids = idsOf(spreadOverSlots(somePacks(count), random));
            ASSERT_EQ(ids.size(), 6U);
            inLastSlot.insert(ids.back());
            // Each run of count slots must hold different packs, and the last run may be shorter:
            // with 4 packs these are slots 0 to 3, then 4 and 5.
            for (std::size_t start = 0; start < ids.size(); start += count) {
                const std::size_t end = std::min(start + count, ids.size());
                ASSERT_EQ(std::set(ids.begin() + start, ids.begin() + end).size(), end - start) << count << " packs";
            }
        }
        // Over 200 draws each pack must have come up in the last slot, which a fixed order would
        // not achieve.
        EXPECT_EQ(inLastSlot.size(), count);
    }
}

TEST(ShopRules, TheBulkOfferLeavesOutOwnedPacksAndUnusablePrices) {
    using Limits = std::numeric_limits<double>;
    // Pack 1 is owned, and 3, 4 and 5 have no usable price, while 0 is one. The rest cost 100 + 0
    // + 20.5 = 120.5, so 120 is too little and 121 enough.
    const BulkOffer offer(packsPriced({500, 100, Limits::quiet_NaN(), -50, Limits::infinity(), 0, 20.5}), {1});
    EXPECT_THAT(offer.packIds, ElementsAre(2, 6, 7));
    EXPECT_FALSE(offer.suits(120));
    EXPECT_TRUE(offer.suits(121));
    // With nothing left to buy, no amount suits the offer.
    EXPECT_FALSE(BulkOffer(packsPriced({500}), {1}).suits(1000));
}

TEST(ShopRules, StatisticsOfAnOwnedPack) {
    // Percentages are cut off, not rounded, so 0.756 gives 75%. In floating point 0.29 * 100 falls
    // just short of 29, and must still not become 28%.
    const struct {
        double rate;
        int useCount;
        const char* text;
    } cases[] = {{1, 0, "-%"}, {1, 3, "100%"}, {0.756, 9, "75%"}, {29.0 / 100, 100, "29%"}, {0, 0, "0%"}};
    for (const auto& [rate, useCount, text] : cases)
        EXPECT_EQ(successRateText(rate, useCount), text);
    // The number seen is capped at the number of questions, as 75 uses exceed 60.
    EXPECT_EQ(seenQuestionsText({.questionsCount = 60, .useCount = 75}), "60/60");
}

} // namespace
} // namespace quorvane
