#include "minigame/CtMiniGame.h"

#include "engine/runtime/Runtime.h"

namespace quorvane {

const CtMiniGame& CtMiniGame::getRandomGame() {
    while (true) {
        const CtMiniGame& drawn = *values()[engine::runtime().random().below(length)];
        if (drawn.ready)
            return drawn;
    }
}

} // namespace quorvane
