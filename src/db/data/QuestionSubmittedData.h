/*
 * Maps a stored submitted question to QuestionSubmittedVO: COLUMNS pairs each column name with a
 * member, and copyColumns walks the pairs to fill an object from a record.
 */
#pragma once

#include "db/data/Column.h"
#include "db/vo/QuestionSubmittedVO.h"

#include <memory>
#include <tuple>
#include <vector>

namespace quorvane {

/// The table "QuestionSubmitted": its columns in order, each tied to its field.
struct QuestionSubmittedData {
    QuestionSubmittedData() = delete;
    using VO = QuestionSubmittedVO;

    static constexpr const char* TABLE_NAME = "QuestionSubmitted";

    // addNewSubmitted sets this in the object only once the row exists, so it cannot be relied on
    // right after the call.
    static constexpr const char* fId = "id";
    static constexpr const char* fText = "text";
    static constexpr const char* fCorrectAnswer = "correctAnswer";
    static constexpr const char* fAnswer2 = "answer2";
    static constexpr const char* fAnswer3 = "answer3";
    static constexpr const char* fAnswer4 = "answer4";
    static constexpr const char* fPlayerId = "playerId";
    static constexpr const char* fLanguageId = "languageId";
    static constexpr const char* fState = "state";
    static constexpr const char* fRejectReason = "rejectReason";
    // Decides in updateAllSubmittedQ whether an entry from the server is known, so that its
    // verdict is taken over, or unknown, so that it is added.
    static constexpr const char* fServerId = "serverId";
    static constexpr const char* fIsClosed = "isClosed";

    // Each Column deduces its field type from the member pointer, so members of different types
    // can share this list.
    static constexpr std::tuple COLUMNS{
        Column{fId, &VO::id},
        Column{fText, &VO::text},
        Column{fCorrectAnswer, &VO::correctAnswer},
        Column{fAnswer2, &VO::answer2},
        Column{fAnswer3, &VO::answer3},
        Column{fAnswer4, &VO::answer4},
        Column{fPlayerId, &VO::playerId},
        Column{fLanguageId, &VO::languageId},
        Column{fState, &VO::state},
        Column{fRejectReason, &VO::rejectReason},
        Column{fServerId, &VO::serverId},
        Column{fIsClosed, &VO::isClosed},
    };

    /// This table has no seed rows.
    static std::vector<std::shared_ptr<VO>> getAll() { return {}; }
};

} // namespace quorvane
