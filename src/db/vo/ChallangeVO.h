#pragma once

#include "db/vo/DbRecord.h"

#include <optional>
#include <string>

namespace quorvane {

/// The local side of a challenge, as it is stored. Screens use it through ChallangeVOPlus, which reads and writes the
/// lists that three of its texts hold.
struct ChallangeVO {
    int id = 0;                                ///< Local row id; 0 or less before the first insert.
    std::optional<std::string> questions = {}; ///< Question ids joined by spaces.
    std::optional<std::string> answers = {};   ///< Answer codes joined by spaces.
    int helpId = 0;                            ///< A CtMiniGame id.
    int state = 0;                             ///< A ChallangeState value.
    std::optional<std::string> floxId = {};    ///< Id of the challenge on the backend.
    std::optional<std::string> opponentId = {};
    std::optional<std::string> opponentAvatar = {}; ///< Avatar part numbers joined by spaces.
    std::optional<std::string> opponentName = {};
    int lastUpdateAt = 0; ///< Unix time of the last turn.
    bool isClosed = false;
    int lastPokedAt = 0; ///< Unix time of the last reminder; 0 for none.

    static ChallangeVO fromDb(const DbRecord& record);
    ChallangeVO& setFromDb(const DbRecord& record);

    bool operator==(const ChallangeVO&) const = default;
};

} // namespace quorvane
