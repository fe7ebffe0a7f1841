#pragma once

#include "core/AchievementCategory.h"
#include "core/AchievementData.h"

#include <string_view>

namespace quorvane {

class AchievementDialog;
class Assets;

/// Keeps the current player's progress in each achievement category, grants the tiers that it reaches and announces
/// them. It changes the player record in memory only; saving is the caller's business. Categories are addressed by
/// their names in Key, and any other name throws.
class AchievementService {
public:
    /// Reads the achievements file, which everything else needs. A second call does nothing.
    void load(const Assets& assets);

    /// Sets the progress, which may also fall; a tier once granted is kept. Unless silent, the highest new tier gets a
    /// banner and a dialog above every screen. Returns that dialog, or null when none is shown.
    AchievementDialog* updateProgress(std::string_view name, int value, bool silent = false);
    AchievementDialog* incrementProperty(std::string_view name, bool silent = false);
    /// Only sets the progress; a tier that it reaches is granted by the next update.
    void setProgress(std::string_view name, int value);
    int getProgress(std::string_view name) const;

    bool hasAchievement(int tierId) const;
    std::optional<AchievementTier> getAchievement(int tierId) const;
    /// For each category the highest tier held or, while it is locked, the first.
    std::vector<AchievementData> getAllAchievements() const;

private:
    const AchievementCategory& categoryFromName(std::string_view name) const;

    std::vector<AchievementCategory> _categories;
};

} // namespace quorvane
