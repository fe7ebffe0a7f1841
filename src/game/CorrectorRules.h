#pragma once

#include <span>

namespace quorvane {

/// The number of packs that a player needs in order to qualify by play, and on which that play is judged.
inline constexpr int PACKS_FOR_CORRECTOR = 4;
inline constexpr int NUM_APPROVED_FOR_CORRECTOR = 1;

/// What decides whether a player is a corrector, who may write questions and vote on those of others.
struct CorrectorStanding {
    bool isGuest = true;
    bool isSuperUser = false;
    bool playsWell = false;
    /// The player's approved questions, as counted by the player record and by this device's settings.
    int approvedOnRecord = 0;
    int approvedOnDevice = 0;

    bool isCorrector() const;
};

/// Whether the player has played enough for success rates to mean anything.
bool hasPlayedEnoughToCorrect(int ownedPacks, int correctAnswers);
/// Whether the success rates of the player's first packs are a corrector's.
bool playsWellEnoughToCorrect(std::span<const double> successRates);

} // namespace quorvane
