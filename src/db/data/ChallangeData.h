/*
 * Describes how a stored challenge maps to ChallangeVO. The constants name the columns, COLUMNS
 * pairs each name with a member, and copyColumns walks those pairs to fill an object from a
 * record.
 */
#pragma once

#include "db/data/Column.h"
#include "db/vo/ChallangeVO.h"

#include <memory>
#include <tuple>
#include <vector>

namespace quorvane {

/// The table "Challange": its columns in order, each tied to its field.
struct ChallangeData {
    // Holds only static members; templates such as copyColumns take it as a type, so no object of
    // it is needed.
    ChallangeData() = delete;
    using VO = ChallangeVO;

    static constexpr const char* TABLE_NAME = "Challange";

    static constexpr const char* fId = "id";
    static constexpr const char* fQuestions = "questions";
    static constexpr const char* fAnswers = "answers";
    static constexpr const char* fHelpId = "helpId";
    static constexpr const char* fState = "state";
    static constexpr const char* fFloxId = "floxId";
    static constexpr const char* fOpponentId = "opponentId";
    static constexpr const char* fOpponentAvatar = "opponentAvatar";
    static constexpr const char* fOpponentName = "opponentName";
    static constexpr const char* fLastUpdateAt = "lastUpdateAt";
    static constexpr const char* fIsClosed = "isClosed";
    static constexpr const char* fLastPokedAt = "lastPokedAt";

    // A new field needs an entry here as well as a constant: copyColumns visits this tuple alone,
    // so a field left out keeps its old value when a record is loaded. The entries differ in type
    // (int, bool, optional text), which a tuple can hold and an array cannot.
    static constexpr std::tuple COLUMNS{
        Column{fId, &VO::id},
        Column{fQuestions, &VO::questions},
        Column{fAnswers, &VO::answers},
        Column{fHelpId, &VO::helpId},
        Column{fState, &VO::state},
        Column{fFloxId, &VO::floxId},
        Column{fOpponentId, &VO::opponentId},
        Column{fOpponentAvatar, &VO::opponentAvatar},
        Column{fOpponentName, &VO::opponentName},
        Column{fLastUpdateAt, &VO::lastUpdateAt},
        Column{fIsClosed, &VO::isClosed},
        Column{fLastPokedAt, &VO::lastPokedAt},
    };

    /// This table has no seed rows.
    static std::vector<std::shared_ptr<VO>> getAll() { return {}; }
};

} // namespace quorvane
