/*
 * Maps a stored flagged question to QuestionFlaggedVO: COLUMNS pairs each column name with a
 * member, and copyColumns walks the pairs to fill an object from a record.
 */
#pragma once

#include "db/data/Column.h"
#include "db/vo/QuestionFlaggedVO.h"

#include <memory>
#include <tuple>
#include <vector>

namespace quorvane {

/// The table "QuestionFlagged": its columns in order, each tied to its field.
struct QuestionFlaggedData {
    QuestionFlaggedData() = delete;
    using VO = QuestionFlaggedVO;

    static constexpr const char* TABLE_NAME = "QuestionFlagged";

    static constexpr const char* fId = "id";
    static constexpr const char* fText = "text";
    static constexpr const char* fQuestionId = "questionId";
    static constexpr const char* fState = "state";
    static constexpr const char* fRejectReason = "rejectReason";
    // updateAllFlaggedQ matches the server's list to stored rows by this value, not by the local
    // id.
    static constexpr const char* fServerId = "serverId";
    static constexpr const char* fPlayerId = "playerId";
    static constexpr const char* fIsClosed = "isClosed";
    static constexpr const char* fType = "type";

    // A name paired with the wrong member still compiles, so check both halves of an entry when
    // editing.
    static constexpr std::tuple COLUMNS{
        Column{fId, &VO::id},
        Column{fText, &VO::text},
        Column{fQuestionId, &VO::questionId},
        Column{fState, &VO::state},
        Column{fRejectReason, &VO::rejectReason},
        Column{fServerId, &VO::serverId},
        Column{fPlayerId, &VO::playerId},
        Column{fIsClosed, &VO::isClosed},
        Column{fType, &VO::type},
    };

    /// This table has no seed rows.
    static std::vector<std::shared_ptr<VO>> getAll() { return {}; }
};

} // namespace quorvane
