/*
 * Sets up a new player and passes its saves to the backend client, which learns the record's
 * fields from listFields().
 */
#include "flx/BrainUser.h"

#include "core/Game.h"
#include "core/Localization.h"

namespace quorvane {

// Coins, bombs and the first achievement progress come from the initialisers in the class; just
// these two values depend on the localization.
BrainUser::BrainUser() : name(Localization::generateRandomPlayerName()), packs{Localization::basePackageId()} {}

void BrainUser::save(kits::Backend::Done onComplete, kits::Backend::Failed onError) {
    Game::getInstance().backend().save(*this, std::move(onComplete), std::move(onError));
}

void BrainUser::saveQueued() {
    Game::getInstance().backend().saveQueued(*this);
}

void BrainUser::listFields(kits::Fields& field) {
    field("coins", coins);
    field("name", name);
    field("bombs", bombs);
    field("packs", packs);
    field("achievementProgresses", achievementProgresses);
    field("avatarConfig", avatarConfig);
    field("achievements", achievements);
    field("premiumAvatars", premiumAvatars);
}

} // namespace quorvane
