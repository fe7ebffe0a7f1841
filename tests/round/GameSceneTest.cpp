/*
 * Plays whole rounds through the game's own screens and checks what they leave in the store, on
 * the display and in the user's counts. The fixture makes six questions in memory. startRound
 * copies them into a GameProgress and hands that to a fresh GameScene, while storeQuestions is
 * called only where the store has to know them too. The tests then tap, press keys and let time
 * pass with run, so the length of each wait is part of what is checked. A question's verdict has
 * to be left before the next question can be answered.
 */
#include "scene/GameScene.h"
#include "engine/display/Quad.h"
#include "minigame/BaseMiniGame.h"
#include "part/round/MiniGameHost.h"
#include "tests/round/RoundRig.h"

using namespace support;

namespace quorvane {
namespace {

// The ids run from 900000 to 900005, one for each level from 0 to 5.
constexpr int FIRST_ID = 900'000;
constexpr int OWN_PACK_ID = 999;

/// Rounds of made-up questions, the only ones of their pack.
class RoundScreen : public RoundRig {
protected:
    void SetUp() override {
        RoundRig::SetUp();
        for (int level = 0; level < 6; ++level)
            questions.push_back({.id = FIRST_ID + level,
                                 .text = "Question " + std::to_string(level),
                                 .correctAnswer = "right",
                                 .difficultyLevel = level,
                                 .pack1Id = OWN_PACK_ID,
                                 .answer2 = "wrong",
                                 .answer3 = "worse",
                                 .answer4 = "worst"});
    }

    // The store answers later, so half a second has to pass before a round relies on the
    // questions. A round without this call plays questions that the store does not have.
    void storeQuestions() {
        game().db().addMultipleQuestions(questions, {*this, [] {}});
        run(0.5);
    }

    // The round gets copies, so a test that changes questions, such as their additionalInfo, must
    // do so before this call.
    void startRound() {
        GameProgress progress{
            .gamePackage = {{}, CtMiniGame::MATCH_SAME.ct_mini_game_id}, .hasHelp = true, .answers = {}};
        for (const QuestionVO& question : questions)
            progress.gamePackage.questions.push_back(std::make_shared<QuestionVO>(question));
        scene = &game().show<GameScene>();
        scene->startGame(progress);
        run(1);
    }

    BaseMiniGame& startMiniGame() {
        tap(withName("helpBtn"));
        run(1.3);
        // The host is taken to be the scene's last child and the mini game the host's first. A
        // cast to a reference throws std::bad_cast if either is something else.
        auto& host = dynamic_cast<MiniGameHost&>(scene->childAt(scene->numChildren() - 1));
        return dynamic_cast<BaseMiniGame&>(host.childAt(0));
    }

    void key(const char* name) { request({{"do", "key"}, {"name", name}}); }

    std::vector<QuestionVO> questions;
    GameScene* scene = nullptr;
};

TEST_F(RoundScreen, WritesUsesResultsAndFlagsButNoResultOfAHelpedAnswer) {
    storeQuestions();
    startRound();
    answer("right");
    leaveVerdict();
    answer("worse");
    tap(ofClass("FlagQButton"));
    key("back");
    run(0.5);
    leaveVerdict();
    run(21);
    leaveVerdict();
    run(0.5);
    startMiniGame();
    key("escape");
    run(0.5);
    answer("right");
    // Thirty seconds are more than the 21 that ended the third question without an answer.
    run(30);
    EXPECT_TRUE(sees(withTexture("correctGlove.png"))) << "The clock must not start again under the verdict";

    // In order of the ids: answered right, answered wrong, run out of time, answered right after
    // the help, not reached. Running out of time is stored like a wrong answer, while the helped
    // question counts as used but keeps the result 0.
    const std::pair<int, int> usesAndResults[] = {{1, 1}, {1, -1}, {1, -1}, {1, 0}, {0, 0}};
    for (int id = FIRST_ID; const auto& expected : usesAndResults) {
        const QuestionPtr question = stored(id++);
        EXPECT_EQ(std::pair(question->useCount, question->answerResult), expected) << question->text.value();
    }
    std::optional<std::vector<QuestionFlaggedPtr>> flags;
    game().db().getAllFlagged(into(flags));
    run(0.5);
    ASSERT_EQ(flags.value().size(), 1);
    EXPECT_EQ(flags->front()->questionId, FIRST_ID + 1);
}

TEST_F(RoundScreen, ANoteOfThreeCharactersHoldsTheVerdictBackUntilItIsTapped) {
    // Two characters but four bytes in UTF-8, so a limit of three that counted bytes would take
    // this for a note.
    questions[0].additionalInfo = "čš";
    questions[1].additionalInfo = "abc";
    startRound();
    answer("wrong");
    EXPECT_EQ(scene->state(), GameScene::STATE_DIALOG);
    leaveVerdict();
    answer("wrong");
    run(30);
    EXPECT_EQ(scene->state(), GameScene::STATE_ANIM);
    shot("note");
    tap(withText("abc"));
    EXPECT_TRUE(sees(withTexture("incorrect_brain.png")));
}

TEST_F(RoundScreen, ABombThatFindsNothingIsGivenBackAndTheClockGoesOn) {
    startRound();
    run(9);
    tap(withName("bombBtn"));
    run(7);
    EXPECT_EQ(scene->state(), GameScene::STATE_PLAYING);
    EXPECT_EQ(user().bombs, 4);
    EXPECT_EQ(look().find(withName("count")).text, "4");
    // With the second spent in startRound this makes 21 since the start, enough to run out of
    // time. A clock begun anew by the bomb would only be at about 11.
    run(4);
    EXPECT_EQ(scene->state(), GameScene::STATE_DIALOG);
}

TEST_F(RoundScreen, ABombThatOnlyFindsTheSameQuestionTakesItWithAFullClock) {
    storeQuestions();
    startRound();
    run(15);
    tap(withName("bombBtn"));
    // 15 and 19 seconds are more than the 21 that end a question, so a round still in play shows
    // that the clock was refilled.
    run(19);
    EXPECT_EQ(scene->state(), GameScene::STATE_PLAYING);
    EXPECT_EQ(shownText(), "Question 0");
    EXPECT_EQ(user().bombs, 3);
}

TEST_F(RoundScreen, EachCoinIsCreditedOnceAlsoWhenTheRoundIsLeftInItsFlight) {
    startRound();
    BaseMiniGame& miniGame = startMiniGame();
    miniGame.dispatch(BaseMiniGame::FOUND_COIN, nullptr);
    EXPECT_TRUE(sees(withText("101").inside(withName("coinsDisplay"))));
    run(0.5);
    shot("coin");
    run(2);
    EXPECT_FALSE(sees(withName("coinsDisplay")));

    // The round is left while this coin is still flying. The count stays at 101 on leaving and
    // reaches 102 later, on the title screen.
    miniGame.dispatch(BaseMiniGame::FOUND_COIN, &miniGame.add<engine::Quad>(10, 10));
    key("escape");
    key("back");
    run(0.6);
    tap(withText(Game::text("exit")));
    EXPECT_EQ(user().coins, 101);
    run(5);
    EXPECT_EQ(look().screen, "TitleScene");
    EXPECT_EQ(user().coins, 102);
}

TEST_F(RoundScreen, NothingOfItRunsOnceItIsLeftInMidAnimation) {
    storeQuestions();
    for (const Query& control : {withName("bombBtn"), withName("helpBtn"), withName("pauseBtn"), answerButton("wrong")})
        for (const double seconds : {0.0, 1.5, 3.7}) {
            // Four controls at three moments make twelve rounds, and each gets a bomb so that the
            // bomb button has something to use.
            user().bombs = 1;
            startRound();
            tap(control);
            run(seconds);
            game().showScreen("TitleScene");
            run(8);
            ASSERT_EQ(look().screen, "TitleScene") << control.description;
            ASSERT_FALSE(sees(ofClass("GameScene")));
        }
}

TEST_F(RoundScreen, TheUnusedHelpShakesOnTheLastQuestion) {
    startRound();
    for (int level = 0; level < 5; ++level) {
        answer("right");
        leaveVerdict();
    }
    const auto helpX = [this] { return look().find(withName("helpBtn")).box.x; };
    const double home = helpX();
    // The shake begins between 5.9 and 6.2 seconds after the last verdict is left, and the button
    // is back in its place at 7.4.
    run(5.9);
    EXPECT_EQ(helpX(), home);
    run(0.3);
    EXPECT_LT(helpX(), home);
    run(1.2);
    EXPECT_EQ(helpX(), home);
}

} // namespace
} // namespace quorvane
