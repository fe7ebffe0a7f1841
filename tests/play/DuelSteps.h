#pragma once

#include "tests/support/Round.h"

/// The steps of a challenge, as a player takes them.
namespace support::duel {

using Set = std::vector<Question>;

/// The opponent's count and the player's, as a row of the list shows them.
using Score = std::pair<int, int>;

std::string idOf(Player& player);
std::string nameOf(Player& player);
int coinsOf(Player& player);
std::vector<int> idsOf(const Set& set);

/// Any row of the challenge list.
Query row();
Score shownScore(Player& player);
bool isMyTurn(Player& player);

/// Closes the achievement dialogs, advertisements and rating prompts that have come up.
void closePopups(Player& player);
/// From launch or the title menu, until the list has refreshed.
void openList(Player& player);
/// Presses the refresh button, late enough for it to ask the server.
void refreshList(Player& player);
void openFinder(Player& player);
/// From the finder's first panel.
void searchById(Player& player, const std::string& id);
/// Sits through the reveal of that opponent, until the pack picker is up.
void awaitReveal(Player& player, const std::string& opponentName);
/// From the list to the pack picker of a new challenge.
void challenge(Player& player, Player& opponent);

/// From the pack picker to the message dialog. The outcomes are those of playQuestions().
Set playOwnSet(Player& player, std::string_view outcomes);
void pressSend(Player& player, const std::string& message = "");
/// pressSend(), until the list is back.
void send(Player& player, const std::string& message = "");
/// Until the end screen has been left.
void skipComparison(Player& player);
/// From the poster of the opponent's set to the pack picker.
Set answerSet(Player& player, std::string_view outcomes);
/// Holds the only row and confirms.
void deleteChallenge(Player& player);

} // namespace support::duel
