/*
 * Fills the question slots of a round being loaded and works out the delay before it starts by
 * itself.
 */
#include "game/RoundLoading.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr double MESSAGE_READING_SECONDS = 5;
constexpr double AFTER_SLIDE_SECONDS = 0.5;

double viewingSeconds(int ownedPacks) {
    if (ownedPacks <= 1)
        return 3.2;
    return ownedPacks <= 6 ? 2 : 0.5;
}

} // namespace

void placeByLevel(std::vector<QuestionPtr>& slots, QuestionPtr question) {
    const int level = question->difficultyLevel;
    // The range checks must come before slots[level] is read. If no slot is empty, the question is
    // dropped.
    const bool hasOwnSlot = level >= 0 && level < std::ssize(slots) && !slots[level];
    const auto slot = hasOwnSlot ? slots.begin() + level : std::ranges::find(slots, nullptr);
    if (slot != slots.end())
        *slot = std::move(question);
}

// The parts add up: 3 packs, a message and 1 second of slide left give 2 + 5 + 1.5 = 8.5 seconds.
double autoStartSeconds(int ownedPacks, bool hasMessage, double opponentSlideSecondsLeft) {
    return viewingSeconds(ownedPacks) + (hasMessage ? MESSAGE_READING_SECONDS : 0) +
           (opponentSlideSecondsLeft > 0 ? opponentSlideSecondsLeft + AFTER_SLIDE_SECONDS : 0);
}

} // namespace quorvane
