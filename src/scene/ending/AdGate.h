#pragma once

namespace quorvane {

class Game;

/// Counts a finished round, and shows an interstitial advertisement when one is due. Players who own enough packs are
/// spared.
void showAdHandler(Game& game);

} // namespace quorvane
