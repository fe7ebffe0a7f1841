/*
 * Compares the first SET_SIZE questions of row and record in order; a missing side or a list that
 * is too short counts as different.
 */
#include "multiplayer/ChallangeContext.h"

#include <algorithm>

namespace quorvane {

bool ChallangeContext::sameQuestions() const {
    if (!_challange || !floxChallange || !_challange->questionsA())
        return false;
    const std::vector<int>& mine = *_challange->questionsA();
    const std::vector<int>& shared = floxChallange->questions;
    return mine.size() >= Challenge::SET_SIZE && shared.size() >= Challenge::SET_SIZE &&
           std::equal(mine.begin(), mine.begin() + Challenge::SET_SIZE, shared.begin());
}

} // namespace quorvane
