#pragma once

#include "tests/support/Player.h"
#include "tests/support/StandaloneServer.h"

/// What the tests that abuse the game share. They are short by default, and tools/soak makes them long.
namespace support {

/// The number in an environment variable, or the one for a short run.
int runLength(const char* variable, int shortRun);

/// From launch to the title menu as a logged-in corrector with coins and packs, a flag, a draft, a challenge in which
/// it is this player's turn, and somebody's question to judge.
void becomeAdvanced(Player& player, const StandaloneServer& server);

/// From wherever the game is, by the ways out that a player would try. Throws when there is none.
void findWayToTitle(Player& player);

} // namespace support
