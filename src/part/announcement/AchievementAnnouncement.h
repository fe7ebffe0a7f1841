#pragma once

#include "core/AchievementData.h"
#include "part/AchievementBadge.h"
#include "part/announcement/Announcement.h"

namespace quorvane {

/// The banner with the belt and the title of a newly granted tier.
class AchievementAnnouncement final : public Announcement {
public:
    explicit AchievementAnnouncement(const AchievementData& achievement)
        : Announcement(achievement.name, std::make_unique<AchievementBadge>(achievement)) {}
};

} // namespace quorvane
