#pragma once

#include "db/vo/QuestionVO.h"
#include "minigame/CtMiniGame.h"

#include <vector>

namespace quorvane {

/// The content of a round: its six questions and the minigame that serves as its help.
struct GamePackage {
    std::vector<QuestionPtr> questions;
    int helpId = 0;                       ///< A CtMiniGame id.
    const CtMiniGame* helpGame = nullptr; ///< The same minigame; may be unset while `helpId` is set.

    std::vector<int> questionIds() const;
};

} // namespace quorvane
