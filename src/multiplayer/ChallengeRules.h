#pragma once

#include "db/vo/ChallangeVOPlus.h"
#include "flx/Challenge.h"

namespace quorvane {

/// What opening a challenge leads to when it is the player's turn.
enum class TurnStep { BuildNextSet, PlayReceivedSet, ViewOwnLastSet };

/// Whether `record` (or null) holds a set of the opponent's for the player to answer: all six question ids, and the
/// opponent's answers to them with at most one missing. Anything shorter is no set, and the player's turn is to build
/// and send one. The list and the end of a round both go by this, so that a record that one of them takes for a set is
/// never taken by the other for the player's own.
bool holdsSetToAnswer(const Challenge* record);

/// Whether the row still holds the player's own last set with their answers, that is, no comparison has closed it.
bool holdsOwnLastSet(const ChallangeVOPlus& row);

/// `record` is the row's cached record, or null. The player's own last set is shown only when the record brings the
/// opponent's answers to it, as many as a set to answer needs; an opponent who was sent no whole set answered none, and
/// that set is then passed over for the received one.
TurnStep nextTurnStep(const ChallangeVOPlus& row, const Challenge* record);

/// Whether an opponent has been slow for long enough to be reminded, at the Unix time `now`.
bool isPokeDue(const ChallangeVOPlus& row, int now);

/// The player's turns first, and among equals the latest first.
void sortForDisplay(std::vector<ChallangePtr>& rows);

} // namespace quorvane
