#pragma once

#include "minigame/CtMiniGame.h"

#include <optional>
#include <string>

namespace quorvane {

/// The outcome of one minigame.
struct MiniGameResult {
    const CtMiniGame* game = nullptr; ///< Null for a game that was skipped.
    double time = 0;                  ///< Seconds, unrounded.
    int stars = 1;                    ///< 1 to 3.
    std::optional<std::string> data;  ///< A line that the end dialog shows under the time.
};

} // namespace quorvane
