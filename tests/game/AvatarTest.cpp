/*
 * Checks the tables of avatar items: stepping through a part's items wraps at both ends and passes
 * over sets that are not owned, and each premium set's configuration fits the items marked with
 * its number.
 */
#include "part/avatar/AvatarConfig.h"
#include "part/avatar/AvatarPremium.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(Avatar, ShiftingGoesRoundAndSkipsSetsThatAreNotOwned) {
    // One step up from body 6 returns to 0 when no set is owned, but reaches 10 when set 3 is.
    // Starts such as 99 and -7 are accepted too and lead to 4 and 0.
    const struct {
        AvatarConfig::Part part;
        int from, step;
        std::vector<int> ownedSets;
        int to;
    } cases[] = {
        {AvatarConfig::BODY, 6, 1, {}, 0},      {AvatarConfig::BODY, 0, -1, {}, 6},
        {AvatarConfig::BODY, 6, 1, {3}, 10},    {AvatarConfig::GOGGLES, 0, -1, {}, 5},
        {AvatarConfig::GOGGLES, 0, -1, {1}, 6}, {AvatarConfig::HAT, 6, 1, {}, 9},
        {AvatarConfig::BEARD, 99, -1, {}, 4},   {AvatarConfig::BEARD, -7, 1, {}, 0},
    };
    for (const auto& [part, from, step, ownedSets, to] : cases)
        EXPECT_EQ(AvatarConfig::POINTS[part].nextWearable(from, step, ownedSets), to) << part << " from " << from;
}

TEST(Avatar, ASetWearsEveryItemItUnlocksAndNoneOfAnotherSet) {
    for (int id = 1; id <= AvatarPremium::COUNT; ++id) {
        for (std::size_t part = 0; part < AvatarConfig::PART_COUNT; ++part) {
            const AvatarCustomizable& point = AvatarConfig::POINTS[part];
            const AvatarItem& worn = point.item(AvatarPremium::fromId(id).cfg.at(part));
            // An item without a set number passes, as a set need not have an item for every part.
            EXPECT_EQ(worn.premiumSetNum.value_or(id), id);
            // Comparing addresses shows that no second item of the set exists at this part, which
            // the set would then fail to wear.
            for (const AvatarItem& item : point.items)
                EXPECT_TRUE(item.premiumSetNum != id || &item == &worn) << item.texture;
        }
    }
    EXPECT_THROW(AvatarPremium::fromId(AvatarPremium::COUNT + 1), std::invalid_argument);
}

} // namespace
} // namespace quorvane
