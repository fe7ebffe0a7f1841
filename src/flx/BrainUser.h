#pragma once

#include "kits/backend/Backend.h"

namespace quorvane {

/// The player record. Screens change its fields in place; the backend client keeps the current player's on the
/// device, and a save brings them to the backend.
class BrainUser final : public kits::PlayerRecord {
public:
    /// A new player, with a random name and the edition's starting pack.
    BrainUser();

    int coins = 100;
    std::string name;
    int bombs = 4;
    /// Ids of the owned packs, in the order acquired.
    std::vector<int> packs;
    /// One text for each category: its id, "p" and the value.
    std::vector<std::string> achievementProgresses = {"1p1"};
    /// The four part indexes; empty until the avatar is first saved.
    std::vector<int> avatarConfig;
    std::vector<int> achievements;
    std::vector<int> premiumAvatars;

    void save(kits::Backend::Done onComplete, kits::Backend::Failed onError);
    void saveQueued();

private:
    void listFields(kits::Fields& field) override;
};

using BrainUserPtr = std::shared_ptr<BrainUser>;

} // namespace quorvane
