#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace quorvane {

struct AchievementTier {
    /// Ten times the category's id, plus the tier's number from 1.
    int id = 0;
    /// The progress that grants it.
    int amount = 0;
};

/// Something a player makes progress in, with the tiers that reward it. `held` is always the list of tier ids that a
/// player has been granted, in all categories.
struct AchievementCategory {
    int id = 0;
    std::string name;
    /// In ascending order; never empty.
    std::vector<AchievementTier> tiers;

    /// The categories of the achievements file, in its order. Throws when one has no tier.
    static std::vector<AchievementCategory> parseAll(const pugi::xml_document& file);

    std::optional<AchievementTier> tier(int tierId) const;
    std::optional<AchievementTier> highestHeld(const std::vector<int>& held) const;
    /// Appends every tier that the progress reaches and that is not yet held, and returns the highest of those.
    std::optional<AchievementTier> grantReached(int progress, std::vector<int>& held) const;
    /// The name and the tier's number, as in "coinHoarding4": the stem of the tier's text keys and of its badge's name.
    std::string getAchievementKey(const AchievementTier& tier) const;
};

} // namespace quorvane
