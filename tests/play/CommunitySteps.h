#pragma once

#include "tests/support/Player.h"
#include "tests/support/StandaloneServer.h"

/// The ways through the community screens, as a player and as the server's operator go them.
namespace support {

/// From launch: logs in, restarts as a privileged player, and ends on the profile with its hint gone.
void becomeCorrector(Player& player, const StandaloneServer& server, const std::string& address);
/// From the profile through the bubble with that text key, until the screen has settled.
void openFromProfile(Player& player, const std::string& textKey, const std::string& screen);
/// From a list.
void openRow(Player& player, const std::string& text);

/// From the list of own questions into the editor, with all five inputs filled.
void writeQuestion(Player& player, const std::string& text);
/// Taps Send and answers Yes.
void sendAndConfirm(Player& player);
/// From launch or the title menu: flags the first question of a round, restarts, and ends on the profile. Answers the
/// question's text.
std::string flagAQuestion(Player& player);

/// Leaves `count` more of the player's questions ("Submission") or flags ("Flag") waiting on the server, as if another
/// device of theirs had sent them.
void addWaiting(const StandaloneServer& server, const std::string& table, const std::string& playerId, int count);

/// Runs a subcommand of quorvane-server on the server's data, and answers what it printed.
std::string moderate(const StandaloneServer& server, std::vector<std::string> arguments);

} // namespace support
