/*
 * Scores a finished round from its answer codes and turns the result into coins. Both constructors
 * pass the raw codes through validated(), so the scoring methods read fixed-size arrays that hold
 * known codes only. Whether a second list was given decides how the opponent scores, and so which
 * payment coins() applies.
 */
#include "game/Bout.h"

#include "game/AnswerResult.h"

namespace quorvane {
namespace {

constexpr int LAST_WRONG_ANSWER = 3;

// Indexed by the number of misses, 0 to 6, hence one entry more than there are questions: 2 misses
// pay 3 coins, 4 or more pay none.
constexpr std::array<int, Bout::QUESTIONS + 1> COINS_BY_MISSES{8, 5, 3, 1, 0, 0, 0};
constexpr int WIN_COINS = 3;
constexpr int TIE_COINS = 1;
constexpr int PERFECT_TIE_COINS = 4;

template <class Predicate>
int countAmong(int questions, Predicate holds) {
    int count = 0;
    for (int question = 0; question < questions; ++question)
        count += holds(question) ? 1 : 0;
    return count;
}

} // namespace

Bout::Bout(const std::vector<int>& playerAnswers) : _player(validated(playerAnswers)) {}

Bout::Bout(const std::vector<int>& playerAnswers, const std::vector<int>& opponentAnswers)
    : _player(validated(playerAnswers)), _opponent(validated(opponentAnswers)) {}

// A short or empty list is filled up with time-outs, and codes past the last question are dropped.
Bout::Answers Bout::validated(const std::vector<int>& codes) {
    Answers answers{};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const bool isChoice = i < codes.size() && codes[i] >= AnswerResult::CORRECT && codes[i] <= LAST_WRONG_ANSWER;
        answers[i] = isChoice ? codes[i] : AnswerResult::TIME_RAN_OUT;
    }
    return answers;
}

std::optional<int> Bout::opponentAnswer(int question) const {
    return _opponent ? std::optional(_opponent->at(question)) : std::nullopt;
}

bool Bout::playerScores(int question) const {
    return playerAnswer(question) == AnswerResult::CORRECT;
}

// Against the computer exactly one side scores on each question. Between two players both or
// neither may.
bool Bout::opponentScores(int question) const {
    return isComparison() ? opponentAnswer(question) == AnswerResult::CORRECT : !playerScores(question);
}

int Bout::correctNum(int questions) const {
    return countAmong(questions, [this](int question) { return playerScores(question); });
}

int Bout::incorrectNum(int questions) const {
    return countAmong(questions, [this](int question) { return opponentScores(question); });
}

int Bout::challangeBonusCoins() const {
    return countAmong(QUESTIONS, [this](int question) { return playerScores(question) && !opponentScores(question); });
}

// The bonus, one coin for each question that only the player got right, is paid even after a
// defeat. With 5 right against 3 of the same questions, a win pays 2 + 3 = 5.
int Bout::coins() const {
    if (!isComparison())
        return COINS_BY_MISSES.at(incorrectNum());
    if (correctNum() != incorrectNum())
        return challangeBonusCoins() + (isWon() ? WIN_COINS : 0);
    return challangeBonusCoins() + (correctNum() == QUESTIONS ? PERFECT_TIE_COINS : TIE_COINS);
}

} // namespace quorvane
