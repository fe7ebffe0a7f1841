#include "game/CorrectorRules.h"

namespace quorvane {

namespace {

constexpr int MIN_CORRECT_ANSWERS = 300;
constexpr double MIN_SUCCESS_RATE = 0.76;
/// The store reports a rate of 1 for a pack that was never played, so a perfect rate counts as this instead.
constexpr double UNPLAYED_PACK_RATE = 0.1;
/// Keeps rounding from lifting a mean of exactly the minimum above it.
constexpr double RATE_TOLERANCE = 1e-9;

} // namespace

bool CorrectorStanding::isCorrector() const {
    return !isGuest && (isSuperUser || playsWell || approvedOnRecord >= NUM_APPROVED_FOR_CORRECTOR ||
                        approvedOnDevice >= NUM_APPROVED_FOR_CORRECTOR);
}

bool hasPlayedEnoughToCorrect(int ownedPacks, int correctAnswers) {
    return ownedPacks >= PACKS_FOR_CORRECTOR && correctAnswers >= MIN_CORRECT_ANSWERS;
}

bool playsWellEnoughToCorrect(std::span<const double> successRates) {
    double sum = 0;
    for (const double rate : successRates)
        sum += rate == 1 ? UNPLAYED_PACK_RATE : rate;
    return sum > MIN_SUCCESS_RATE * static_cast<double>(successRates.size()) + RATE_TOLERANCE;
}

} // namespace quorvane
