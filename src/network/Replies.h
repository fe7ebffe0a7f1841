#pragma once

#include "db/vo/QuestionFlaggedVO.h"
#include "db/vo/QuestionSubmittedVO.h"

#include <vector>

namespace quorvane {

struct PlayerInfo {
    std::optional<bool> ban;
    std::optional<bool> waitingChallenges;
};

/// The player's submissions. Each has the server's id in `serverId` and -1 in `id`.
struct SubmittedList {
    std::vector<QuestionSubmittedVO> submittedQuestions;
};

/// The player's reports. Each has the server's id in `serverId` and -1 in `id`.
struct FlaggedList {
    std::optional<bool> ban;
    std::vector<QuestionFlaggedVO> flaggedQuestions;
};

/// One of the game's own advertisements.
struct OwnAd {
    int id = 0;
    /// How often it may be shown on one device.
    int maxViews = 0;
    /// The picture.
    std::string url;
    /// Where a tap leads: "default" or a web address.
    std::string redirect_android;
    std::string redirect_iOS;
};

} // namespace quorvane
