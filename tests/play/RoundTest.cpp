/*
 * Plays rounds and checks the match screen: tutorial, answer colours, verdicts, pause, bombs,
 * help, flags and shares. Most tests enter through startRound, act by taps and keys, and read the
 * result back through skins() for the answers and timeLeft() for the clock. Many checks depend on
 * exact waits, measured against a clock of 18 seconds, so a changed duration in the game upsets
 * the sums here. The Player is made anew in each test and a restart keeps its record, which shows
 * what was saved.
 */
#include "tests/support/Round.h"

using namespace support;
using testing::Each;
using testing::ElementsAre;

namespace {

const Query VERDICT = ofClass("QEndDialog");
const Query PAUSE = ofClass("PauseDialog");
const Query BOMB = withName("bombBtn");
const Query HELP = withName("helpBtn");
const Query FLAG = ofClass("FlagQButton");

constexpr const char* GREY = "skin9_grey_round.png";
constexpr const char* GREEN = "skin9_green_round.png";
constexpr const char* RED = "skin9_red_round.png";

/// The skins of the question's answers, the correct one first.
std::vector<std::string> skins(Player& player, const Question& question) {
    // One look serves all the answers, so their skins belong to the same moment.
    const View view = player.look();
    std::vector<std::string> textures;
    // Answers are found by their text and not by their place, which keeps the correct one at index
    // 0 wherever it stands on the screen.
    for (const std::string& answer : question.answers)
        textures.push_back(view.find(ofClass("SlicedImage").inside(answerButton(answer))).texture);
    return textures;
}

/// The share of the clock that is still filled.
double timeLeft(Player& player) {
    // A ratio of two heights in the same view, so it does not depend on the screen's size. A full
    // clock gives about 1, and each second takes 1/18, about 0.056, from it.
    const View view = player.look();
    return view.find(withName("filling")).box.height / view.find(withTexture("brain_outline.png")).box.height;
}

// For taps whose moment matters: the place is looked up and tapped with no wait in between.
void tapAtOnce(Player& player, const Query& query) {
    player.tapAt(player.find(query).box.center());
}

/// Starts the help and waits, through its hints, until the minigame runs.
void startMiniGame(Player& player) {
    player.tap(HELP);
    player.wait(1.3);
    dismissHints(player);
}

// The parameter is the edition's code, which each test hands to its own Player.
class RoundIn : public testing::TestWithParam<const char*> {};

} // namespace

TEST_P(RoundIn, TheStartingPackPlaysOfflineFromTheFirstLaunch) {
    Player player({.edition = GetParam(), .offline = true});
    const std::vector<Question> played = playRound(player, "RWRTRR");
    // The six letters above play six questions, and their levels have to climb from 0 to 5 in that
    // order.
    for (int level = 0; level < 6; ++level)
        EXPECT_EQ(played.at(level).level, level);
    player.waitForScreen("EndGameScene");
}

INSTANTIATE_TEST_SUITE_P(Editions, RoundIn, testing::Values("cs_CZ", "de_DE", "pl"));

TEST(Round, ThePosterAndTheTutorialLeadIntoTheFirstRoundOnly) {
    Player player;
    goToPackChoice(player);
    player.tapText(player.text("createGamePlay"));
    player.waitForScreen("CreateGameLoadScene");
    const std::string name = player.record()["name"];
    player.tapAt({1, 1});
    EXPECT_EQ(player.find(withText(name)).alpha, 1) << "The first tap ends the entrance";
    EXPECT_EQ(player.look().count(withTexture("small_circle.png")), 6);
    player.expectTidy();
    player.shot("poster");

    // The first tap only finished the poster's entrance; this one leaves the poster for the
    // tutorial.
    player.tapAt({1, 1});
    for (const char* hint :
         {"hintCreateLoadScreenAvatar", "hintGame", "hintGameTime", "hintGameBomb", "hintGameHelp"}) {
        // Twenty seconds is more than the whole clock, and the back key follows. Neither may close
        // the hint; only the tap in the corner leads to the next one.
        player.wait(20);
        player.back();
        // Stops the test at a missing hint, since every later step counts on the one before it.
        ASSERT_TRUE(player.sees(withText(player.text(hint)))) << hint;
        player.expectTidy();
        player.shot(hint);
        player.tapAt({1, 1});
    }
    // Less than 0.9 of the 18 seconds may be gone, although the five hints stood for 100 seconds:
    // the clock waits for the tutorial.
    EXPECT_GT(timeLeft(player), 0.95);

    player.restart();
    goToPackChoice(player);
    player.tapText(player.text("createGamePlay"));
    // Nothing is tapped on the way this time, so the match has to begin without the poster's two
    // taps.
    player.waitForScreen("GameScene", 5);
    player.wait(1);
    EXPECT_FALSE(player.sees(ofClass("HelpHint")));
}

TEST(Round, EachOutcomeColoursTheAnswersAndHasItsVerdict) {
    Player player;
    startRound(player);
    player.wait(5);
    player.shot("question");

    // Answers are addressed by their index in question.answers, so 0 is the correct one.
    Question question = answerQuestion(player, 0);
    EXPECT_THAT(skins(player, question), ElementsAre(GREEN, GREY, GREY, GREY));
    player.wait(2);
    player.tapAt({1, 1});
    // The back key must not close the verdict; a tap on its picture further down does.
    player.back();
    EXPECT_TRUE(player.sees(withText(player.text("correct")).inside(VERDICT)));
    player.expectTidy();
    player.shot("verdict-correct");
    player.tapTexture("correctGlove.png");

    player.wait(0.3);
    question = shownQuestion(player);
    tapAtOnce(player, answerButton(question.answers[2]));
    EXPECT_THAT(skins(player, question), Each(GREY)) << "A tap in the first half second does not count";
    // Together with the 0.3 seconds above this makes up the half second, after which the same
    // answer counts.
    player.wait(0.2);
    answerQuestion(player, 2);
    // The chosen wrong answer turns red and the correct one is shown in green; the two that were
    // not chosen stay grey.
    EXPECT_THAT(skins(player, question), ElementsAre(GREEN, GREY, RED, GREY));
    EXPECT_TRUE(player.sees(withText(player.text("incorrect")).inside(VERDICT)));
    player.shot("verdict-wrong");
    player.tapTexture("incorrect_brain.png");

    question = shownQuestion(player);
    // The waits add up around the 18 seconds: at 17.8 nothing is coloured, at 18.1 the time is up,
    // at 19.0 the verdict is still held back and by 22.0 it is there.
    player.wait(17.8);
    EXPECT_THAT(skins(player, question), Each(GREY));
    player.wait(0.3);
    EXPECT_THAT(skins(player, question), ElementsAre(GREEN, RED, RED, RED));
    player.wait(0.9);
    EXPECT_FALSE(player.sees(VERDICT));
    player.wait(3);
    EXPECT_TRUE(player.sees(withText(player.text("timeUpText")).inside(VERDICT)));
    player.expectTidy();
    player.shot("verdict-late");
}

TEST(Round, ThePauseStopsTheClockAndEndsInEveryWay) {
    Player player;
    startRound(player);
    // The ways to end a pause. The last touches nothing: after the 4 seconds spent in the loop,
    // 1.6 more must let the pause run out by itself.
    const std::pair<const char*, std::function<void()>> WAYS[] = {
        {"button", [&] { player.tapText(player.text("resume")); }},
        {"back key", [&] { player.back(); }},
        {"veil",
         [&] {
             player.tapAt({1, 1});
         }},
        {"countdown", [&] { player.wait(1.6); }}};
    for (const auto& [way, resume] : WAYS) {
        SCOPED_TRACE(way);
        player.tapName("pauseBtn");
        // Read once the pause is open, so the exact comparison after 4 seconds shows that the
        // clock stands still.
        const double before = timeLeft(player);
        player.wait(2);
        player.shot("pause");
        player.wait(2);
        EXPECT_EQ(timeLeft(player), before);
        EXPECT_FALSE(player.sees(withText(player.text("exitChallengeWarning"))));
        player.expectTidy();
        player.shot("pause-clap");
        resume();
        player.wait(1);
        EXPECT_FALSE(player.sees(PAUSE));
        // The second waited after resuming must be all that the clock lost. The tolerance of 0.01
        // is 0.18 seconds.
        EXPECT_NEAR(timeLeft(player), before - 1.0 / 18, 0.01);
    }

    player.back();
    player.wait(4);
    player.tapText(player.text("exit"));
    player.wait(3);
    EXPECT_EQ(player.screen(), "TitleScene");
}

TEST(Round, ABombSwapsTheQuestionOnceEachUntilNoneIsLeft) {
    Player player;
    startRound(player);
    // Counts the bombs left after each use, 3, 2, 1 and 0, so the player starts with four.
    for (int bombs = 3; bombs >= 0; --bombs) {
        const Question before = shownQuestion(player);
        // Lets 8 of the 18 seconds go, so that the nearly full clock below can only come from the
        // bomb.
        player.wait(8);
        player.tap(BOMB);
        player.wait(0.7);
        player.shot("bomb");
        // The back key in the middle of the animation must not keep the new question from coming.
        player.back();
        player.wait(1.7);

        const Question after = shownQuestion(player);
        EXPECT_NE(after.id, before.id);
        EXPECT_EQ(after.level, before.level);
        EXPECT_GT(timeLeft(player), 0.95);
        EXPECT_EQ(player.record()["bombs"], bombs);
        EXPECT_EQ(player.find(withName("count")).text, std::to_string(bombs));
        // One bomb to a question: the button stays off until the next question and then comes back
        // only while bombs are left.
        EXPECT_FALSE(player.find(BOMB).enabled);
        playQuestions(player, "R");
        EXPECT_EQ(player.find(BOMB).enabled, bombs > 0);
    }
    // The spent bombs must have been saved, not just counted on the screen.
    player.restart();
    goToTitle(player);
    EXPECT_EQ(player.record()["bombs"], 0);
}

TEST(Round, AQuestionIsFlaggedOncePerVerdictAndAFailedShareLeavesItOpen) {
    // Offline, so that the share fails while the flag is still accepted.
    Player player({.offline = true});
    startRound(player);
    answerQuestion(player, 1);
    player.tap(FLAG);
    player.waitForText(player.text("questionFlagged"));
    player.wait(1);
    player.expectTidy();
    player.shot("flagged");
    player.back();
    EXPECT_FALSE(player.sees(FLAG));

    player.tapName("share");
    player.waitFor(ofClass("ErrorDialog"));
    player.wait(1);
    // The failed share must take its waiting dialog away, or that would lie over the verdict.
    EXPECT_FALSE(player.sees(ofClass("WaitDialog")));
    player.shot("share-failed");
    player.back();
    leaveVerdict(player);

    waitForQuestion(player);
    answerQuestion(player, 0);
    // The flag was used up for the earlier verdict only; the next one offers it again.
    EXPECT_TRUE(player.find(FLAG).enabled);
}

TEST(Round, ASharedQuestionIsConfirmedOverTheOpenVerdict) {
    Player player;
    startRound(player);
    answerQuestion(player, 0);
    player.tapName("share");
    player.waitForText(player.text("shareSuccessful"));
    // The confirmation must not block the verdict below it, which is left in the usual way.
    leaveVerdict(player);
    player.waitUntilGone(VERDICT);
}

TEST(Round, TheVerdictsArrowTakesAPressHeldWhileTheDialogSlidesIn) {
    constexpr double FRAME_SECONDS = 1.0 / 60;
    // The arrow is clearly there, and still moves its own height in the time that a finger rests on it.
    constexpr double SLIDING_SECONDS = 0.1;
    constexpr double PRESS_SECONDS = 0.08;
    const Query arrow = withName("next").inside(VERDICT);
    Player player;
    startRound(player);
    // Index 0 brings the verdict on a right answer and 1 the one on a wrong answer.
    for (const int code : {0, 1}) {
        const Question question = shownQuestion(player);
        player.tap(answerButton(question.answers.at(code)));
        // Either the arrow is there already or the professor comes first, in which case a tap in
        // the corner cuts him short.
        player.waitUntil("the verdict",
                         [&](const View& view) { return view.has(arrow) || view.has(withTexture("profesor.png")); });
        if (!player.sees(arrow))
            player.tapAt({1, 1});
        // Goes on frame by frame to catch the arrow as it appears; a longer step could miss part
        // of the slide that the test is about.
        while (!player.sees(arrow))
            player.wait(FRAME_SECONDS);

        player.wait(SLIDING_SECONDS);
        // The point is taken once, so the release lands where the press did although the arrow has
        // moved on by then.
        const engine::Point at = player.find(arrow).box.center();
        player.touch("press", at);
        player.wait(PRESS_SECONDS);
        player.touch("release", at);
        player.wait(0.3);
        EXPECT_FALSE(player.sees(VERDICT)) << "after the verdict " << code;
        waitForQuestion(player);
    }
}

TEST(Round, ASkippedMiniGameRemovesTheTopmostWrongAnswerAndSpendsTheHelp) {
    Player player;
    startRound(player);
    const Question question = shownQuestion(player);
    // Decides which button loses its answer: with the correct answer on top, the topmost wrong one
    // is the second, nth(1), otherwise it is nth(0).
    const bool isCorrectOnTop = player.look().find(withName("label").nth(0)).text == question.answers[0];
    startMiniGame(player);
    // Taken while the minigame runs. The clock may not move until it is over, and half a second
    // later it has to be running again.
    const double before = timeLeft(player);
    player.wait(2);
    player.shot("minigame");
    player.back();
    EXPECT_FALSE(player.sees(PAUSE));

    player.key("escape");
    player.wait(1.3);
    EXPECT_NEAR(timeLeft(player), before, 0.001);
    EXPECT_FALSE(player.find(ofClass("AnswerButton").nth(isCorrectOnTop ? 1 : 0)).enabled);
    EXPECT_EQ(std::ranges::count(skins(player, question), RED), 1);
    player.shot("helped");
    player.wait(0.5);
    EXPECT_LT(timeLeft(player), before);

    // The fading of the removed answer must not carry over to the question that a bomb brings.
    player.tap(BOMB);
    player.wait(3);
    const std::vector<Node> answers = player.look().all(ofClass("AnswerButton"));
    EXPECT_EQ(std::ranges::count(answers, 1.0, &Node::alpha), 4);
    playQuestions(player, "R");
    // A new question brings the bomb's button back, but the help stays spent for the rest of the
    // round.
    EXPECT_FALSE(player.find(HELP).enabled);
}

TEST(Round, LeavingInTheMiddleOfAnAnimationIsClean) {
    // Every entry starts something and leaves it unfinished for the restart below. Waiting 19.5
    // seconds goes past the 18 of the clock, into what follows when time is up, and 3.6 seconds
    // after the back key the pause is still open.
    const std::function<void(Player&)> ANIMATIONS[] = {[](Player& player) { player.tap(BOMB); },
                                                       [](Player& player) { answerQuestion(player, 0); },
                                                       [](Player& player) { player.wait(19.5); },
                                                       [](Player& player) { player.tap(HELP); },
                                                       [](Player& player) {
                                                           player.back();
                                                           player.wait(3.6);
                                                       },
                                                       [](Player& player) {
                                                           startMiniGame(player);
                                                           player.key("escape");
                                                           player.back();
                                                           player.tapText(player.text("exit"));
                                                           player.wait(5);
                                                           EXPECT_EQ(player.screen(), "TitleScene");
                                                       }};
    Player player({.offline = true});
    // All entries share one Player, so each round also has to start properly after the restart
    // that broke off the last one.
    for (const auto& begin : ANIMATIONS) {
        startRound(player);
        begin(player);
        player.wait(0.1);
        player.restart();
    }
}
