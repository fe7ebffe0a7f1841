#pragma once

#include "tests/support/Player.h"
#include "tests/support/StandaloneServer.h"

namespace support {

/// On the login screen.
void submitAddress(Player& player, const std::string& address);
/// Opens each mailed link and presses the button on its page, as a person in a browser would. A link used before
/// shows no button.
void openMailedLinks(const StandaloneServer& server);
/// From the login screen, through the mailed link, to the title menu.
void loginByMail(Player& player, const StandaloneServer& server, const std::string& address);

} // namespace support
