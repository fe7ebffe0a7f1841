/*
 * Counts rounds in the settings and shows a large advertisement when the count exceeds the
 * configured number, so with 3 the fourth round shows one and the count restarts at zero.
 */
#include "scene/ending/AdGate.h"

#include "core/AchievementService.h"
#include "core/Game.h"
#include "core/Settings.h"
#include "nat/INative.h"

#include <cstdlib>

namespace quorvane {
namespace {

/// The second tier of "openedPackages".
constexpr int AD_FREE_ACHIEVEMENT = 12;

} // namespace

void showAdHandler(Game& game) {
    if (game.achievements().hasAchievement(AD_FREE_ACHIEVEMENT))
        return;
    Settings& settings = game.settings();
    if (++settings.roundsWithoutAd > std::atoi(Game::cfg("numGamesBetweenAds").c_str())) {
        game.nativeInterface().showAd(AdType::LARGE);
        settings.roundsWithoutAd = 0;
    }
    settings.save();
}

} // namespace quorvane
