#pragma once

#include "kits/backend/Record.h"

#include <array>
#include <memory>

namespace quorvane {

/// The record that the two players of a challenge share on the backend. Whoever owns it has the turn, and a set is
/// handed over by saving the record with the opponent as its owner. A peer has written it, so its lists may have any
/// length and hold any numbers.
class Challenge final : public kits::Record {
public:
    /// The questions in a set.
    static constexpr std::size_t SET_SIZE = 6;

    /// Ids of the set in play, in the order asked; empty once the receiver has compared its answers.
    std::vector<int> questions;
    int helpId = 0; ///< The minigame of the sender's round.
    /// The sender's answer codes for `questions`.
    std::vector<int> answers;
    /// The receiver's answer codes for the previous set, until its sender has seen them.
    std::vector<int> answersForLastTime;
    int numRounds = 0;                      ///< Sets handed over so far.
    std::optional<std::string> weeklyScore; ///< A WeeklyScore; nothing resets it.
    std::optional<std::string> score;       ///< A ChallengeScore.
    int week = 0;                           ///< Of the record's creation or its last comparison.
    std::optional<std::string> message;
    std::optional<std::string> player; ///< Id of the last sender.
    bool deleted = false;              ///< By the player who did not hold the record.
    int numStarts = 0;                 ///< How often the receiver has started the set in play.
    int numStartsLastTime = 0;

    std::string_view type() const override { return "Challenge"; }

    /// The all-time score, which the first use creates with the local player on its first side.
    const std::string& getScore();
    /// The local player's count, then the opponent's.
    std::array<std::string, 2> getScoreAr();
    /// Counts one set of the all-time score for the local player or for the opponent.
    void incScore(bool won);
    /// The receiver's whole update after a comparison: both scores and the week.
    void updateScore(int myCorrect, int opponentCorrect);
    /// Turns the weekly score round for the next holder.
    void flipScore();

private:
    void listFields(kits::Fields& field) override;
};

using ChallengePtr = std::shared_ptr<Challenge>;

} // namespace quorvane
