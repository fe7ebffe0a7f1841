#pragma once

#include <string>

namespace quorvane {

/// One tier of an achievement category, as it is shown and shared.
struct AchievementData {
    /// The tier's title and description, already translated.
    std::string name;
    std::string description;
    /// Whether the player holds any tier of the category.
    bool unlocked = false;
    int progress = 0;
    /// The amount that the next tier needs; 0 or less when there is no further tier.
    int next = 0;
    /// The name of the badge's texture.
    std::string icon;
    /// The opacity at which a row starts to fade in; the further below 0, the later it shows.
    double alpha = 1;
};

} // namespace quorvane
