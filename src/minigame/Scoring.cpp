#include "minigame/Scoring.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

struct StarLimits {
    const CtMiniGame* game;
    double twoStarsBelowSeconds;
    double threeStarsBelowSeconds;
};

constexpr std::array<StarLimits, CtMiniGame::length> STAR_LIMITS{{
    {&CtMiniGame::MAZE, 21, 11},
    {&CtMiniGame::CATCH_BRAIN, 25, 15},
    {&CtMiniGame::MATCH_SAME, 15, 11},
    {&CtMiniGame::CROSS_ROAD, 16, 11},
}};

} // namespace

int starsForTime(const CtMiniGame& game, double seconds) {
    const StarLimits& limits = *std::ranges::find(STAR_LIMITS, &game, &StarLimits::game);
    return 1 + (seconds < limits.twoStarsBelowSeconds) + (seconds < limits.threeStarsBelowSeconds);
}

int countWonMiniGames(const std::map<int, double>& bestTimes) {
    return static_cast<int>(std::ranges::count_if(CtMiniGame::values(), [&](const CtMiniGame* game) {
        const auto best = bestTimes.find(game->ct_mini_game_id);
        return best != bestTimes.end() && starsForTime(*game, best->second) == MAX_MINIGAME_STARS;
    }));
}

std::string formatTenths(double seconds) {
    return fmt::format("{}s", std::round(seconds * 10) / 10);
}

std::string formatWholeSeconds(double seconds) {
    return fmt::format("{}s", std::floor(seconds));
}

} // namespace quorvane
