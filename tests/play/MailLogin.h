#pragma once

#include "tests/support/Player.h"
#include "tests/support/StandaloneServer.h"

namespace support {

/// On the login screen.
void submitAddress(Player& player, const std::string& address);
void openMailedLinks(const StandaloneServer& server);
/// From the login screen, through the mailed link, to the title menu.
void loginByMail(Player& player, const StandaloneServer& server, const std::string& address);

} // namespace support
