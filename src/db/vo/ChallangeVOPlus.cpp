/*
 * Gives list access to the space-separated texts of a challenge. A getter splits the text on first
 * use and keeps the list; a setter writes both. Change the texts through the setters, or a list
 * that was read earlier stays in use.
 */
#include "db/vo/ChallangeVOPlus.h"

#include <fmt/format.h>

#include <charconv>

namespace quorvane {

namespace {

/// Splits at every single space; a piece that holds no number reads as 0.
std::vector<int> split(std::string_view text) {
    std::vector<int> numbers;
    while (true) {
        const std::string_view piece = text.substr(0, text.find(' '));
        // The 0 is stored first because from_chars leaves it untouched on failure: "4 x 7" gives
        // 4, 0, 7, and a trailing space adds a final 0.
        std::from_chars(piece.data(), piece.data() + piece.size(), numbers.emplace_back(0));
        if (piece.size() == text.size())
            return numbers;
        text.remove_prefix(piece.size() + 1);
    }
}

std::string join(const ChallangeVOPlus::List& list) {
    return list ? fmt::format("{}", fmt::join(*list, " ")) : std::string();
}

const ChallangeVOPlus::List& viewOf(const std::optional<std::string>& text, ChallangeVOPlus::List& cache) {
    // An empty text yields no list, since split would turn it into a single 0.
    if (!cache && text && !text->empty())
        cache = split(*text);
    return cache;
}

} // namespace

ChallangeVOPlus ChallangeVOPlus::fromDb(const DbRecord& record) {
    ChallangeVOPlus challange;
    challange.setFromDb(record);
    return challange;
}

const ChallangeVOPlus::List& ChallangeVOPlus::questionsA() const {
    return viewOf(questions, _questionsA);
}

void ChallangeVOPlus::setQuestionsA(List questionIds) {
    // The text must be joined before the move below takes the list's contents away.
    questions = join(questionIds);
    _questionsA = std::move(questionIds);
}

const ChallangeVOPlus::List& ChallangeVOPlus::answersA() const {
    return viewOf(answers, _answersA);
}

void ChallangeVOPlus::setAnswersA(List answerCodes) {
    answers = join(answerCodes);
    _answersA = std::move(answerCodes);
}

const ChallangeVOPlus::List& ChallangeVOPlus::opponentAvatarA() const {
    // Unlike viewOf, this splits an empty text too, which reads as one part 0.
    if (!_opponentAvatarA && opponentAvatar)
        _opponentAvatarA = split(*opponentAvatar);
    return _opponentAvatarA;
}

void ChallangeVOPlus::setOpponentAvatarA(List parts) {
    opponentAvatar = join(parts);
    _opponentAvatarA = std::move(parts);
}

GameProgress ChallangeVOPlus::getAsGameProgress() const {
    GameProgress progress;
    progress.gamePackage.helpId = helpId;
    progress.gamePackage.helpGame = CtMiniGame::fromId(helpId);
    // A challenge without answers gives an empty list here, not a missing one.
    progress.answers = answersA().value_or(std::vector<int>());
    return progress;
}

} // namespace quorvane
