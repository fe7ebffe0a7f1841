/*
 * Plays the game from the login to the end of a round by means of a Player. Each step waits for
 * its screen and clears away the hints that would cover the next thing to tap. The question on
 * show is looked up in the installed catalogue, which tells which answers to tap. A round goes
 * through startRound(), then waitForQuestion(), answerQuestion() and leaveVerdict() for each
 * question, and playRound() does all of it.
 */
#include "tests/support/Round.h"

#include "engine/runtime/Files.h"

#include <fstream>

namespace support {
namespace {

/// Screens wait half a second before their first hint, and answers as long before they take a tap.
constexpr double SETTLING_SECONDS = 0.6;
// The limit for a question that nobody answers, whose verdict comes only when its time is up.
constexpr double LONGEST_QUESTION_SECONDS = 60;

std::vector<Question> readCatalogue(const std::string& edition) {
    // Files are named by two letters: "de_DE" would read de.json, and cs_CZ is the exception with
    // cz.json.
    const std::string shorthand = edition == "cs_CZ" ? "cz" : edition.substr(0, 2);
    const auto json = nlohmann::json::parse(
        std::ifstream(engine::installedFilesDir("quorvane") / "catalogue" / (shorthand + ".json")));
    std::vector<Question> questions;
    for (const auto& entry : json.at("questions"))
        questions.push_back({entry.at("id"), entry.at("level"), entry.at("packs"), entry.at("text"),
                             entry.at("answers"), entry.at("additionalInfo")});
    return questions;
}

Query teacher() {
    return withTexture("profesor.png").inside(ofClass("HelpHint"));
}

/// The top left corner is in no hint's clear window.
void tapHint(Player& player) {
    player.tapAt({1, 1});
}

} // namespace

const std::vector<Question>& catalogue(const std::string& edition) {
    // Each edition is read once and then kept. Adding to a map does not move its other entries, so
    // references handed out earlier stay valid.
    static std::map<std::string, std::vector<Question>> editions;
    if (!editions.contains(edition))
        editions[edition] = readCatalogue(edition);
    return editions[edition];
}

void dismissHints(Player& player) {
    // The pause comes before each look, because a hint shows up late and an immediate look would
    // miss it. The loop ends when a whole pause has brought no further hint.
    for (player.wait(SETTLING_SECONDS); player.sees(teacher()); player.wait(SETTLING_SECONDS))
        tapHint(player);
}

void goToTitle(Player& player) {
    const Query skip = withText(player.text("skipLogin"));
    const View view = player.waitUntil(
        "the login or the title menu", [&](const View& seen) { return seen.screen == "TitleScene" || seen.has(skip); },
        2 * Player::PATIENCE_SECONDS);
    if (view.screen != "TitleScene") {
        player.tap(skip);
        if (player.sees(ofClass("TextDialog")))
            player.tapTexture("ok_btn.png");
    }
    player.waitForScreen("TitleScene");
}

void goToPackChoice(Player& player) {
    // When the pack choice is already open, the way through the title menu is skipped.
    if (player.screen() != "CreateGameScene") {
        goToTitle(player);
        player.tapText(player.text("newGame"));
    }
    player.waitForScreen("CreateGameScene");
    dismissHints(player);
}

void startRound(Player& player) {
    goToPackChoice(player);
    player.tapText(player.text("createGamePlay"));
    waitForQuestion(player);
}

void waitForQuestion(Player& player) {
    const View view = player.waitUntil(
        "the round", [](const View& seen) { return seen.screen == "GameScene" || seen.has(teacher()); },
        2 * Player::PATIENCE_SECONDS);
    // Here the wait was ended by a hint that came before the round's screen, so it is tapped away
    // first.
    if (view.screen != "GameScene")
        tapHint(player);
    player.waitForScreen("GameScene");
    dismissHints(player);
}

Question shownQuestion(Player& player) {
    const View view = player.look();
    const std::string text = view.find(withName("question")).text.value_or("");
    // The first answer has to be on show as well as the text, which tells apart questions that
    // share their wording.
    for (const Question& question : catalogue(player.options().edition))
        if (question.text == text && view.has(answerButton(question.answers[0])))
            return question;
    throw std::runtime_error("The question on show is not in the catalogue. " + view.summary());
}

Query answerButton(const std::string& text) {
    const Query label{"the answer \"" + text + "\"",
                      [text](const View&, const Node& node) { return node.name == "label" && node.text == text; }};
    return ofClass("AnswerButton").holding(label);
}

// A code from 0 up is the index of the answer to tap, and one beyond the answers throws. A
// negative code taps nothing and waits for the time to run out.
Question answerQuestion(Player& player, int code) {
    const Question question = shownQuestion(player);
    if (code >= 0)
        player.tap(answerButton(question.answers.at(code)));
    // A hint can turn up before the dialog is seen, so either of them ends the wait.
    const View view = player.waitUntil(
        "the verdict", [](const View& seen) { return seen.has(ofClass("QEndDialog")) || seen.has(teacher()); },
        code >= 0 ? Player::PATIENCE_SECONDS : LONGEST_QUESTION_SECONDS);
    if (view.has(teacher()))
        tapHint(player);
    // A banner may have been over that corner.
    dismissHints(player);
    return question;
}

void leaveVerdict(Player& player) {
    player.tap(withName("next").inside(ofClass("QEndDialog")));
}

// The outcomes "RWT" tap answer 0 of the first question and answer 1 of the second, and let the
// third run out of time. Any other letter throws. After the last verdict is left, nothing more is
// waited for, so the caller must wait for the screen that follows.
std::vector<Question> playQuestions(Player& player, std::string_view outcomes) {
    static const std::map<char, int> CODES{{'R', 0}, {'W', 1}, {'T', -1}};
    std::vector<Question> played;
    for (const char outcome : outcomes) {
        waitForQuestion(player);
        played.push_back(answerQuestion(player, CODES.at(outcome)));
        leaveVerdict(player);
    }
    return played;
}

std::vector<Question> playRound(Player& player, std::string_view outcomes) {
    startRound(player);
    return playQuestions(player, outcomes);
}

} // namespace support
