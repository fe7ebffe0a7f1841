/*
 * Rates times against a table of limits, counts the games whose best time earns full stars, and
 * formats seconds for display.
 */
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

// Each limit beaten adds a star: in MAZE 10.9 seconds earn 3, 11 earn 2 and 21 earn 1. Every game
// needs a row in the table, as the search result is dereferenced directly.
int starsForTime(const CtMiniGame& game, double seconds) {
    const StarLimits& limits = *std::ranges::find(STAR_LIMITS, &game, &StarLimits::game);
    return 1 + (seconds < limits.twoStarsBelowSeconds) + (seconds < limits.threeStarsBelowSeconds);
}

int countWonMiniGames(std::span<const std::optional<double>> bestTimes) {
    return static_cast<int>(std::ranges::count_if(CtMiniGame::values(), [&](const CtMiniGame* game) {
        // Ids run from 1 to 4, so the span must hold at least five entries.
        const std::optional<double>& best = bestTimes[game->ct_mini_game_id];
        return best && starsForTime(*game, *best) == MAX_MINIGAME_STARS;
    }));
}

std::string formatTenths(double seconds) {
    return fmt::format("{}s", std::round(seconds * 10) / 10);
}

std::string formatWholeSeconds(double seconds) {
    return fmt::format("{}s", std::floor(seconds));
}

} // namespace quorvane
