#pragma once

#include "db/IQuorvaneDatabase.h"
#include "tests/rig/GameRig.h"
#include "tests/support/Round.h"

namespace quorvane {

/// The game at its title menu with the hints off, for rounds that a test sets up itself.
class RoundRig : public GameRig {
protected:
    void SetUp() override {
        startScripted();
        enterGame();
        game().settings().showHelp = false;
        game().settings().showMinigameHelp = {};
    }

    /// Null when the store has no such question.
    QuestionPtr stored(int id) {
        std::optional<QuestionPtr> question;
        game().db().getQuestion(id, into(question), {*this, [] {}});
        run(0.5);
        return question.value_or(nullptr);
    }

    /// Answers the question on show and waits for its verdict.
    void answer(const std::string& text) {
        run(0.6);
        tap(support::answerButton(text));
        run(2);
    }

    void leaveVerdict() { tap(support::withName("next")); }
    bool sees(const support::Query& query) { return look().has(query); }
    std::string shownText() { return look().find(support::withName("question")).text.value_or(""); }
};

} // namespace quorvane
