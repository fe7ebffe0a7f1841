#pragma once

#include "part/announcement/Announcement.h"

namespace quorvane {

/// The banner for a push notification: it is the player's turn in a challenge. A tap leads to the challenge list,
/// except from screens that must not be interrupted.
class ChallangeAnnouncement final : public Announcement {
public:
    ChallangeAnnouncement();

private:
    void handleTap();
};

} // namespace quorvane
