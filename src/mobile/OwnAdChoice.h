#pragma once

#include "engine/runtime/Random.h"
#include "network/Replies.h"

namespace quorvane {

/// The view counts are a list by id, so an id beyond this would cost memory and disk out of all proportion.
inline constexpr int HIGHEST_AD_ID = 9999;

/// Draws one of the advertisements that have views left and counts the view in `adsShown`. One whose id is negative or
/// too high to be counted is never drawn.
std::optional<OwnAd> chooseOwnAd(std::vector<OwnAd> ads, std::vector<int>& adsShown, engine::Random& random);

} // namespace quorvane
