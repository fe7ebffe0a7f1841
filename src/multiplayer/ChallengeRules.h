#pragma once

#include "db/vo/ChallangeVOPlus.h"
#include "flx/Challenge.h"

namespace quorvane {

/// What opening a challenge leads to when it is the player's turn.
enum class TurnStep { BuildNextSet, PlayReceivedSet, ViewOwnLastSet };

/// `record` is the row's cached record, or null.
TurnStep nextTurnStep(const ChallangeVOPlus& row, const Challenge* record);

/// Whether an opponent has been slow for long enough to be reminded, at the Unix time `now`.
bool isPokeDue(const ChallangeVOPlus& row, int now);

/// The player's turns first, and among equals the latest first.
void sortForDisplay(std::vector<ChallangePtr>& rows);

} // namespace quorvane
