#pragma once

#include "engine/display/Container.h"

namespace quorvane {

class AccountantAnim;

/// What an accepted contribution earns.
struct RewardTerms {
    int coins;
    const char* achievement;
    double secondsPerCoin;
    /// The achievement advances as the show begins, not once the coins are credited.
    bool achievementFirst;
};

/// The accountant paying for an accepted contribution over a white veil. The reward is granted exactly once, even when
/// the show is cut short.
class ReviewReward final : public engine::Container {
public:
    explicit ReviewReward(const RewardTerms& terms) : _terms(terms) {}

    /// For a player who has left the screen before the show could begin.
    static void grantUnseen(const RewardTerms& terms);

protected:
    void onFirstAddedToStage() override;
    void onDispose() override;

private:
    void pay(AccountantAnim& accountant);
    void advanceAchievement(bool silent);

    RewardTerms _terms;
    bool _paid = false;
    bool _advanced = false;
};

/// Adds coins to the player's record and asks for it to be saved.
void creditCoins(int amount);

} // namespace quorvane
