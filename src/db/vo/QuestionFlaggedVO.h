#pragma once

#include "db/vo/DbRecord.h"

#include <memory>
#include <optional>
#include <string>

namespace quorvane {

/// The player's report of a faulty question, and how far its review has come.
struct QuestionFlaggedVO {
    int id = 0;                           ///< Local row id; -1 in a list from the game server.
    std::optional<std::string> text = {}; ///< The player's comment.
    int questionId = 0;
    int state = 0; ///< A Ct_SubmittedStateVO id.
    std::optional<std::string> rejectReason = {};
    int serverId = 0; ///< 0 until it has been sent.
    std::optional<std::string> playerId = {};
    bool isClosed = false; ///< The player has seen the verdict.
    int type = 0;          ///< A Ct_FlaggedTypeVO id.

    static QuestionFlaggedVO fromDb(const DbRecord& record);
    QuestionFlaggedVO& setFromDb(const DbRecord& record);

    bool operator==(const QuestionFlaggedVO&) const = default;
};

using QuestionFlaggedPtr = std::shared_ptr<QuestionFlaggedVO>;

} // namespace quorvane
