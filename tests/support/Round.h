#pragma once

#include "tests/support/Player.h"

#include <array>
#include <string_view>

/// The way through a round, as a player goes it.
namespace support {

/// A question of the baked catalogue.
struct Question {
    int id = 0;
    int level = 0;
    std::vector<int> packs;
    std::string text;
    /// The correct one first, so an index is an answer code.
    std::array<std::string, 4> answers;
    std::string note;
};

const std::vector<Question>& catalogue(const std::string& edition);

/// Taps through the tutorial hints that are up or about to come.
void dismissHints(Player& player);
/// From launch, where a guest skips the login, or from the title menu itself.
void goToTitle(Player& player);
/// From launch, the title menu or pack choice itself; the hints are gone afterwards.
void goToPackChoice(Player& player);
/// From there on through Play, until the first question can be answered.
void startRound(Player& player);
/// From the poster of any round or set, or from within the round, until the question can be answered.
void waitForQuestion(Player& player);

/// Throws when the round screen shows no question of the catalogue.
Question shownQuestion(Player& player);
/// The button with that answer.
Query answerButton(const std::string& text);

/// Gives the answer of that code (0 is correct, 1 to 3 are wrong, -1 lets the time run out) and waits for the verdict.
Question answerQuestion(Player& player, int code);
/// Taps the verdict's arrow.
void leaveVerdict(Player& player);
/// Plays a question for each letter, from wherever waitForQuestion() starts: R is right, W wrong and T too late. After
/// the sixth the end of the round is sliding in.
std::vector<Question> playQuestions(Player& player, std::string_view outcomes);
/// startRound() and playQuestions().
std::vector<Question> playRound(Player& player, std::string_view outcomes);

} // namespace support
