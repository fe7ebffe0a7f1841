/*
 * Draws a random minigame kind and creates the game object that belongs to a kind.
 */
#include "minigame/CtMiniGame.h"

#include "engine/runtime/Runtime.h"
#include "minigame/games/catcher/BrainCatcherGame.h"
#include "minigame/games/crossroad/CrossRoadGame.h"
#include "minigame/games/matchsame/MatchSameGame.h"
#include "minigame/games/maze/MazeGame.h"

namespace quorvane {

const CtMiniGame& CtMiniGame::getRandomGame() {
    // Draws again until a kind is ready, which keeps the ready ones equally likely. At least one
    // must be ready, or the loop never ends.
    while (true) {
        const CtMiniGame& drawn = *values()[engine::runtime().random().below(length)];
        if (drawn.ready)
            return drawn;
    }
}

std::unique_ptr<BaseMiniGame> CtMiniGame::game_class() const {
    if (*this == MAZE)
        return std::make_unique<MazeGame>();
    if (*this == CATCH_BRAIN)
        return std::make_unique<BrainCatcherGame>();
    if (*this == MATCH_SAME)
        return std::make_unique<MatchSameGame>();
    // Any kind not matched above ends up here, so a new one needs its own branch.
    return std::make_unique<CrossRoadGame>();
}

} // namespace quorvane
