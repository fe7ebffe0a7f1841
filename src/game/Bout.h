#pragma once

#include <array>
#include <optional>
#include <vector>

namespace quorvane {

/// A finished round scored as a match. Against the computer, every question that the player misses is its point;
/// against another player, each side scores its own correct answers.
class Bout {
public:
    static constexpr int QUESTIONS = 6;

    /// The lists hold answer codes. A code that is missing or unknown reads as a time-out.
    explicit Bout(const std::vector<int>& playerAnswers);
    Bout(const std::vector<int>& playerAnswers, const std::vector<int>& opponentAnswers);

    bool isComparison() const { return _opponent.has_value(); }

    int playerAnswer(int question) const { return _player.at(question); }
    /// None against the computer.
    std::optional<int> opponentAnswer(int question) const;
    bool playerScores(int question) const;
    bool opponentScores(int question) const;

    /// The player's points and the opponent's, on the first so many questions.
    int correctNum(int questions = QUESTIONS) const;
    int incorrectNum(int questions = QUESTIONS) const;
    bool isWon() const { return correctNum() > incorrectNum(); }

    /// What the player is paid.
    int coins() const;

private:
    using Answers = std::array<int, QUESTIONS>;

    static Answers validated(const std::vector<int>& codes);
    int challangeBonusCoins() const;

    Answers _player;
    std::optional<Answers> _opponent;
};

} // namespace quorvane
