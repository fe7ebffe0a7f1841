/*
 * Lists the ids of a round's questions in their stored order.
 */
#include "game/GamePackage.h"

namespace quorvane {

std::vector<int> GamePackage::questionIds() const {
    std::vector<int> ids;
    for (const QuestionPtr& question : questions)
        ids.push_back(question->id);
    return ids;
}

} // namespace quorvane
