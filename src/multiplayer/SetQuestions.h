#pragma once

#include "db/vo/QuestionVO.h"
#include "engine/runtime/Callback.h"

#include <vector>

namespace quorvane {

/// Gathers the questions of a set, in the order of `ids`, which must not be empty: from the store, and those that it
/// lacks from the game server in one batch. Fails when any of them cannot be had. `found` follows each find
/// in the store, with the number of lookups answered so far.
void gatherSetQuestions(std::vector<int> ids, engine::Callback<const std::vector<QuestionPtr>&> done,
                        engine::Callback<> failed, engine::Callback<int> found = {});

} // namespace quorvane
