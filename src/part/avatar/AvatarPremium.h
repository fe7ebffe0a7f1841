#pragma once

#include <vector>

namespace quorvane {

class BrainUser;

/// An outfit that is bought with coins. Its owner may also wear its items one by one.
struct AvatarPremium {
    static constexpr int COUNT = 5;
    static const AvatarPremium AV1, AV2, AV3, AV4, AV5;

    /// From 1 to COUNT.
    int id;
    int price;
    /// The avatar configuration that wears all of it.
    std::vector<int> cfg;

    /// Throws when there is no such set.
    static const AvatarPremium& fromId(int id);

    bool isOwnedBy(const BrainUser& player) const;
};

} // namespace quorvane
