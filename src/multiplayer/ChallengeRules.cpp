#include "multiplayer/ChallengeRules.h"

#include "multiplayer/ChallangeState.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr std::int64_t POKE_INTERVAL_SECONDS = 24 * 3600;
constexpr std::int64_t POKE_PATIENCE_SECONDS = 6 * 3600;

bool holdsSet(const ChallangeVOPlus::List& list) {
    return list && list->size() >= Challenge::SET_SIZE;
}

} // namespace

TurnStep nextTurnStep(const ChallangeVOPlus& row, const Challenge* record) {
    if (!record || record->questions.size() < Challenge::SET_SIZE)
        return TurnStep::BuildNextSet;
    return holdsSet(row.questionsA()) && holdsSet(row.answersA()) ? TurnStep::ViewOwnLastSet
                                                                  : TurnStep::PlayReceivedSet;
}

bool isPokeDue(const ChallangeVOPlus& row, int now) {
    return row.state == ChallangeState::WAITING && now > row.lastPokedAt + POKE_INTERVAL_SECONDS &&
           now > row.lastUpdateAt + POKE_PATIENCE_SECONDS;
}

void sortForDisplay(std::vector<ChallangePtr>& rows) {
    std::ranges::stable_sort(rows, [](const ChallangePtr& a, const ChallangePtr& b) {
        return a->state != b->state ? a->state < b->state : a->lastUpdateAt > b->lastUpdateAt;
    });
}

} // namespace quorvane
