#pragma once

#include "db/vo/DbRecord.h"

#include <memory>
#include <optional>
#include <string>

namespace quorvane {

/// A question that a player wrote, and how far its review has come.
struct QuestionSubmittedVO {
    int id = 0; ///< Local row id; -1 in a list from the game server.
    std::optional<std::string> text = {};
    std::optional<std::string> correctAnswer = {};
    std::optional<std::string> answer2 = {};
    std::optional<std::string> answer3 = {};
    std::optional<std::string> answer4 = {};
    std::optional<std::string> playerId = {};
    int languageId = 0;
    int state = 0; ///< A Ct_SubmittedStateVO id.
    std::optional<std::string> rejectReason = {};
    int serverId = 0;      ///< 0 until it has been sent.
    bool isClosed = false; ///< The player has seen the verdict.

    static QuestionSubmittedVO fromDb(const DbRecord& record);
    QuestionSubmittedVO& setFromDb(const DbRecord& record);

    bool operator==(const QuestionSubmittedVO&) const = default;
};

using QuestionSubmittedPtr = std::shared_ptr<QuestionSubmittedVO>;

} // namespace quorvane
