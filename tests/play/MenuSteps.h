#pragma once

#include "tests/support/Round.h"

/// The ways through the menus that the tests of several screens share.
namespace menus {

/// Ends the game, writes these fields into the player's record, and goes to the title menu again.
void restartWith(support::Player& player, const nlohmann::json& fields);
void openShop(support::Player& player);
void goBackTo(support::Player& player, const std::string& screen);

/// The pack choice's tile of the pack with this code name.
support::Query tile(const std::string& codename);

} // namespace menus
