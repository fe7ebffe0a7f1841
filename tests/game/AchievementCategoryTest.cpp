/*
 * Checks that a progress value adds the ids of all tiers reached to the held list, without
 * duplicates, and that the highest tier among the new ones is reported.
 */
#include "core/AchievementCategory.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(AchievementCategory, GrantsEveryReachedTierOnceAndNamesTheHighestNewOne) {
    const AchievementCategory category{10, "coinHoarding", {{101, 100}, {102, 500}, {103, 1000}}};
    const struct {
        std::vector<int> before;
        int progress;
        std::vector<int> after;
        std::string announced;
    } cases[] = {
        {{}, 99, {}, ""},
        {{}, 100, {101}, "coinHoarding1"},
        {{11}, 5000, {11, 101, 102, 103}, "coinHoarding3"},
        {{101, 102}, 0, {101, 102}, ""},
        {{101, 102}, 999, {101, 102}, ""},
        {{103}, 1000, {103, 101, 102}, "coinHoarding2"},
    };
    // Each case is copied, since the table is const and grantReached adds to the held list in
    // place.
    for (auto [held, progress, after, announced] : cases) {
        // With 103 held and a progress of 1000, 101 and 102 are appended, and the second tier is
        // announced although the third is held.
        const std::optional<AchievementTier> granted = category.grantReached(progress, held);
        EXPECT_EQ(held, after) << progress;
        EXPECT_EQ(granted ? category.getAchievementKey(*granted) : "", announced) << progress;
    }
}

} // namespace
} // namespace quorvane
