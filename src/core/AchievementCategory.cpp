/*
 * Reads the achievement categories from XML and compares their tiers with a player's list of
 * granted ids. The categories hold no player state: progress and the held list come from the
 * caller, and only grantReached changes that list.
 */
#include "core/AchievementCategory.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace quorvane {

namespace {

constexpr int TIER_IDS_PER_CATEGORY = 10;

bool holds(const std::vector<int>& held, const AchievementTier& tier) {
    return std::ranges::find(held, tier.id) != held.end();
}

} // namespace

std::vector<AchievementCategory> AchievementCategory::parseAll(const pugi::xml_document& file) {
    std::vector<AchievementCategory> categories;
    for (const pugi::xml_node element : file.child("Achievements").children("Category")) {
        // A missing attribute reads as 0 or as an empty text, not as an error.
        AchievementCategory category{element.attribute("id").as_int(), element.attribute("name").as_string(), {}};
        for (const pugi::xml_node tier : element.children("Achievement"))
            category.tiers.push_back({tier.attribute("id").as_int(), tier.attribute("amount").as_int()});
        if (category.tiers.empty())
            throw std::runtime_error("Achievement category without tiers: " + category.name);
        categories.push_back(std::move(category));
    }
    return categories;
}

std::optional<AchievementTier> AchievementCategory::tier(int tierId) const {
    const auto found = std::ranges::find(tiers, tierId, &AchievementTier::id);
    return found != tiers.end() ? std::optional(*found) : std::nullopt;
}

// Looks at all tiers without stopping at a gap, and the last match wins, which is the highest
// because amounts ascend.
std::optional<AchievementTier> AchievementCategory::highestHeld(const std::vector<int>& held) const {
    std::optional<AchievementTier> highest;
    for (const AchievementTier& candidate : tiers) {
        if (holds(held, candidate))
            highest = candidate;
    }
    return highest;
}

// With amounts 5, 10 and 20, progress 12 and the first tier held, it appends the second and
// returns it. A repeated call with the same progress grants nothing.
std::optional<AchievementTier> AchievementCategory::grantReached(int progress, std::vector<int>& held) const {
    std::optional<AchievementTier> highest;
    for (const AchievementTier& candidate : tiers) {
        if (candidate.amount <= progress && !holds(held, candidate)) {
            held.push_back(candidate.id);
            highest = candidate;
        }
    }
    return highest;
}

std::string AchievementCategory::getAchievementKey(const AchievementTier& tier) const {
    // For category 3, tier id 34 gives 34 - 30 = 4, which is put after the name.
    return name + std::to_string(tier.id - TIER_IDS_PER_CATEGORY * id);
}

} // namespace quorvane
