/*
 * Pays the coins and advances the achievement for an accepted contribution. The show fades in,
 * lets the accountant pay and fades out when his animation ends. `_paid` and `_advanced` record
 * separately what has been granted, so onDispose() can make up whatever an interrupted show still
 * owes.
 */
#include "scene/community/ReviewReward.h"

#include "core/AchievementService.h"
#include "core/Game.h"
#include "core/LocalKey.h"
#include "core/Settings.h"
#include "engine/display/Quad.h"
#include "engine/motion/Tween.h"
#include "flx/UserProxy.h"
#include "part/AccountantAnim.h"
#include "theme/QuorvaneTheme.h"

#include <utility>

using namespace engine;

namespace quorvane {
namespace {

constexpr double FADE_SECONDS = 0.8;
/// Where the accountant's table stands, as a share of the stage height.
constexpr double FLOOR_LINE = 0.72;

void advance(const char* achievement, bool silent) {
    Game& game = Game::getInstance();
    game.achievements().incrementProperty(achievement, silent);
    // The settings keep a copy of the number of approved questions.
    game.settings().save();
}

} // namespace

void creditCoins(int amount) {
    UserProxy& player = Game::getInstance().userProxy();
    player.currentUser().coins += amount;
    player.save();
}

// There is no ReviewReward object here and so no flags; the caller must make sure that it runs
// once per contribution.
void ReviewReward::grantUnseen(const RewardTerms& terms) {
    creditCoins(terms.coins);
    advance(terms.achievement, false);
}

void ReviewReward::onFirstAddedToStage() {
    const double width = QuorvaneTheme::stageWidth;
    const double height = QuorvaneTheme::stageHeight;
    add<Quad>(width, height).setAlpha(0.5);
    auto& accountant = add<AccountantAnim>(width, height);
    accountant.setY(FLOOR_LINE * height);
    accountant.on(AccountantAnim::EVENT_ANIM_ENDED, *this,
                  [this] { tween(*this, FADE_SECONDS).alpha(0).onComplete([this] { dispose(); }); });

    setAlpha(0);
    // The accountant starts only when the veil is fully up. Until then `_paid` is false, and a
    // disposal credits the coins directly.
    tween(*this, FADE_SECONDS).alpha(1).onComplete([this, &accountant] { pay(accountant); });
    if (_terms.achievementFirst)
        advanceAchievement(false);
}

void ReviewReward::onDispose() {
    if (!std::exchange(_paid, true))
        creditCoins(_terms.coins);
    // Off the stage the game is closing, and there is nobody to tell.
    advanceAchievement(!isOnStage());
}

void ReviewReward::pay(AccountantAnim& accountant) {
    // Set before the accountant takes over, so that a disposal in the middle of his animation does
    // not credit the coins again.
    _paid = true;
    // Read before the coins are handed over: with 40 coins and a reward of 10, the total line says
    // 50.
    const int total = Game::getInstance().userProxy().currentUser().coins + _terms.coins;
    accountant.addCoinsToUser(_terms.coins,
                              {{Game::text(LocalKey::REWARD), _terms.coins}, {Game::text(LocalKey::TOTAL_AMOUNT), total}},
                              _terms.secondsPerCoin);
    advanceAchievement(false);
}

void ReviewReward::advanceAchievement(bool silent) {
    // The start of the show, the payment and the disposal may all call this; the first call
    // counts, and its `silent` is the one that applies.
    if (!std::exchange(_advanced, true))
        advance(_terms.achievement, silent);
}

} // namespace quorvane
