/*
 * Holds the five outfits as constants, which fromId finds by id and isOwnedBy looks up among the
 * player's sets.
 */
#include "part/avatar/AvatarPremium.h"

#include "flx/BrainUser.h"

#include <algorithm>
#include <stdexcept>

namespace quorvane {

// The last list holds indexes for body, beard, hat and goggles, in that order. Beard 2 is a free
// item; a 0 for the goggles in the other sets means none.
const AvatarPremium AvatarPremium::AV1{1, 200, {9, 2, 11, 6}};
const AvatarPremium AvatarPremium::AV2{2, 300, {8, 6, 12, 0}};
const AvatarPremium AvatarPremium::AV3{3, 300, {10, 5, 10, 0}};
const AvatarPremium AvatarPremium::AV4{4, 200, {11, 8, 8, 0}};
const AvatarPremium AvatarPremium::AV5{5, 500, {7, 7, 7, 0}};

const AvatarPremium& AvatarPremium::fromId(int id) {
    for (const AvatarPremium* set : {&AV1, &AV2, &AV3, &AV4, &AV5}) {
        if (set->id == id)
            return *set;
    }
    throw std::invalid_argument("Premium ID not known");
}

bool AvatarPremium::isOwnedBy(const BrainUser& player) const {
    return std::ranges::find(player.premiumAvatars, id) != player.premiumAvatars.end();
}

} // namespace quorvane
