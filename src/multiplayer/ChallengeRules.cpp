/*
 * Decides from a row and its shared record what the player does next, when a poke is due and how
 * the list is ordered. The functions keep no state, and the time is passed in.
 */
#include "multiplayer/ChallengeRules.h"

#include "multiplayer/ChallangeState.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr std::int64_t POKE_INTERVAL_SECONDS = 24 * 3600;
constexpr std::int64_t POKE_PATIENCE_SECONDS = 6 * 3600;
/// A set compares as long as no more than one of its sender's answers is missing; a missing one reads as a time-out.
constexpr std::size_t FEWEST_ANSWERS_TO_COMPARE = Challenge::SET_SIZE - 1;

bool holdsSet(const ChallangeVOPlus::List& list) {
    return list && list->size() >= Challenge::SET_SIZE;
}

bool holdsEnoughAnswers(const std::vector<int>& answers) {
    return answers.size() >= FEWEST_ANSWERS_TO_COMPARE;
}

} // namespace

bool holdsSetToAnswer(const Challenge* record) {
    return record && record->questions.size() >= Challenge::SET_SIZE && holdsEnoughAnswers(record->answers);
}

bool holdsOwnLastSet(const ChallangeVOPlus& row) {
    return holdsSet(row.questionsA()) && holdsSet(row.answersA());
}

TurnStep nextTurnStep(const ChallangeVOPlus& row, const Challenge* record) {
    // A null record ends here too, so it can be dereferenced below.
    if (!holdsSetToAnswer(record))
        return TurnStep::BuildNextSet;
    // The player's own last set is viewed only if its questions and answers are in the row and the
    // opponent's answers to it lack at most one.
    return holdsOwnLastSet(row) && holdsEnoughAnswers(record->answersForLastTime) ? TurnStep::ViewOwnLastSet
                                                                                  : TurnStep::PlayReceivedSet;
}

bool isPokeDue(const ChallangeVOPlus& row, int now) {
    // Both waits must have passed. A set handed over at T and never poked is due from T + 21601;
    // after a poke, another full day has to pass. The 64-bit constants keep the sums from
    // overflowing.
    return row.state == ChallangeState::WAITING && now > row.lastPokedAt + POKE_INTERVAL_SECONDS &&
           now > row.lastUpdateAt + POKE_PATIENCE_SECONDS;
}

void sortForDisplay(std::vector<ChallangePtr>& rows) {
    std::ranges::stable_sort(rows, [](const ChallangePtr& a, const ChallangePtr& b) {
        // YOUR_TURN is 0 and WAITING 1, so the player's turns come first, the newest first within
        // each group. Equal rows keep their order.
        return a->state != b->state ? a->state < b->state : a->lastUpdateAt > b->lastUpdateAt;
    });
}

} // namespace quorvane
