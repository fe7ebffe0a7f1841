#pragma once

#include "game/GamePackage.h"

#include <vector>

namespace quorvane {

/// How far the player has come in a round, and what they answered.
struct GameProgress {
    GamePackage gamePackage;
    int currentLevel = 0; ///< Index of the question being played.
    bool hasHelp = false; ///< The help minigame may still be called.
    /// One code per question: 0 correct, 1 to 3 the stored index of the wrong answer chosen, -1 time ran out.
    std::vector<int> answers;

    bool isOver() const;

    /// Stores the code of the current question, over any that it held in advance.
    void markAnswerAs(int answerCode);
};

} // namespace quorvane
