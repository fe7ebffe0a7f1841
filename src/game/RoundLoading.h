#pragma once

#include "db/vo/QuestionVO.h"

#include <vector>

namespace quorvane {

/// Puts a drawn question into the slot of its level or, when that is taken or there is none, into the first empty one.
void placeByLevel(std::vector<QuestionPtr>& slots, QuestionPtr question);

/// How long the poster stays once the round is ready. A player with many packs has seen it often and waits least.
double autoStartSeconds(int ownedPacks, bool hasMessage, double opponentSlideSecondsLeft);

} // namespace quorvane
