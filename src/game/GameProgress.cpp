/*
 * Records answers by question index and tells when the questions have run out.
 */
#include "game/GameProgress.h"

#include <iterator>

namespace quorvane {

bool GameProgress::isOver() const {
    return currentLevel >= std::ssize(gamePackage.questions);
}

void GameProgress::markAnswerAs(int answerCode) {
    const auto index = static_cast<std::size_t>(currentLevel);
    // Never shrinks the list, so codes held for later questions stay.
    if (answers.size() <= index)
        answers.resize(index + 1);
    answers[index] = answerCode;
}

} // namespace quorvane
