#pragma once

#include "minigame/CtMiniGame.h"

#include <optional>
#include <span>
#include <string>

namespace quorvane {

inline constexpr int MAX_MINIGAME_STARS = 3;

/// 1 to 3. A time exactly on a limit earns the lower count.
int starsForTime(const CtMiniGame& game, double seconds);

/// How many games have a best time worth three stars; `bestTimes` is indexed by the games' ids.
int countWonMiniGames(std::span<const std::optional<double>> bestTimes);

/// Rounded to tenths, without a trailing zero: "12.3s", "12s".
std::string formatTenths(double seconds);
/// Rounded down: "12s".
std::string formatWholeSeconds(double seconds);

} // namespace quorvane
