/*
 * Plays the end of a challenge turn, where the round is compared with an opponent's. The fixture
 * puts the shared record into the ChallengeCache and a row with the same id into the database, and
 * showEnd() hands both to the scene in a ChallangeContext. If there is an opponent's set to
 * compare with, the scene pays the player; if not, it offers to send the set. The tests then check
 * the record, the stored row and the coins.
 */
#include "core/AchievementService.h"
#include "core/Key.h"
#include "core/LocalKey.h"
#include "db/IQuorvaneDatabase.h"
#include "multiplayer/ChallangeContext.h"
#include "multiplayer/ChallangeState.h"
#include "multiplayer/ChallengeCache.h"
#include "scene/GameScene.h"
#include "tests/ending/EndingRig.h"

using namespace support;

namespace quorvane {
namespace {

/// A stored challenge in its third turn, whose record the player holds.
class Turn : public EndingRig {
protected:
    void SetUp() override {
        // Has to be set before launch(). Without a network a send ends in the error dialog that
        // the last test waits for.
        options.offline = true;
        launch();
        record->id = "challenge-1";
        record->ownerId = user().id;
        record->numRounds = 3;
        record->weeklyScore = "2:1";
        // Holds the same 2 to 1 as weeklyScore, with the player's points behind the player's own
        // hash. The hash is there only after launch().
        record->score = game().userProxy().getHash() + "_2:xxxx_1";
        ChallengeCache::getInstance().addCache({record});

        row->floxId = record->id;
        row->opponentId = "opponent-1";
        row->opponentName = "Bohuslava Přemyslovna";
        row->setOpponentAvatarA(std::vector{9, 4, 9, 2});
        game().db().addChallange(row, {*this, [] {}});
        run(0.5);
    }

    // Hides the version in EndingRig, so these tests always pass a challenge. Each call wraps the
    // same row and record anew.
    void showEnd(std::vector<int> answers) {
        EndingRig::showEnd(std::move(answers), std::make_shared<ChallangeContext>(row, record));
    }

    // Reads the row back from the database, because row itself would not show whether a change was
    // stored. value() throws if no reply came within the 0.1 seconds.
    ChallangeVOPlus storedRow() {
        std::optional<std::vector<ChallangePtr>> rows;
        game().db().getAllChallanges(into(rows));
        run(0.1);
        return *rows.value().at(0);
    }

    ChallangePtr row = std::make_shared<ChallangeVOPlus>();
    ChallengePtr record = std::make_shared<Challenge>();
    // The six question ids of played(), worked out before SetUp() runs.
    const std::vector<int> set = played({}).gamePackage.questionIds();
};

TEST_F(Turn, AReceivedSetIsClosedAsSoonAsItIsPaid) {
    const std::vector<int> answers{0, 0, 2, 0, 1, 0};
    row->setQuestionsA(set);
    record->questions = set;
    // Five answers, one of them 7, are still enough for a comparison: two zeros against the
    // player's four, so the player wins.
    record->answers = {0, 1, 3, 7, 0};
    record->numStarts = 2;
    showEnd(answers);
    run(7.5);
    shot("turn-coin");
    run(3.8);
    shot("turn-lines");
    run(16);
    shot("turn-result");
    EXPECT_TRUE(look().has(withTexture(Key::state_rejected).inside(withName("leftCorner"))));
    run(1);
    ASSERT_EQ(look().screen, EndGameScene::NAME);

    // The game starts again while the end scene is still showing, so whatever is checked below
    // must have been stored by then.
    launch();
    EXPECT_EQ(user().coins, START_COINS + 6);
    EXPECT_EQ(game().achievements().getProgress(Key::challangesWon), 1);
    EXPECT_EQ(game().achievements().getProgress(Key::correctQuestions), 4);
    const ChallengePtr kept = ChallengeCache::getInstance().getChallenge(record->id);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->weeklyScore, "3:1");
    // The finished set moves to the LastTime fields and the current ones are emptied, as is the
    // row's set, so there is nothing left to pay twice.
    EXPECT_EQ(kept->answersForLastTime, answers);
    EXPECT_EQ(kept->numStartsLastTime, 2);
    EXPECT_TRUE(kept->questions.empty() && kept->answers.empty() && kept->numStarts == 0);
    EXPECT_FALSE(storedRow().questionsA());
}

TEST_F(Turn, TheSenderIsPaidWithoutScoringAndGoesOnToTheNextSet) {
    row->setQuestionsA(set);
    // These ids differ from the row's, so the record already holds the next set. The player's
    // three right answers are compared with the single one in answersForLastTime.
    record->questions = {6, 5, 4, 3, 2, 7};
    record->answers = {0, 0, 0, 0, 0, 0};
    record->answersForLastTime = {0, 1, 1, 1, 1, 1};
    record->numStartsLastTime = 2;
    showEnd({0, 0, 0, 1, 1, 1});
    run(1);
    EXPECT_TRUE(look().has(withTexture(Key::state_rejected).inside(withName("rightCorner"))));
    back();
    run(0.1);
    back();
    runUntil("CreateGameLoadScene");

    EXPECT_EQ(user().coins, START_COINS + 5);
    EXPECT_EQ(game().achievements().getProgress(Key::challangesWon), 1);
    // The win counts as an achievement, but the weekly score stays as it was.
    EXPECT_EQ(record->weeklyScore, "2:1");
    EXPECT_TRUE(record->answersForLastTime.empty());
    // The row takes over the record's next set, still without answers.
    EXPECT_EQ(storedRow().questionsA(), record->questions);
    EXPECT_FALSE(storedRow().answersA());
}

TEST_F(Turn, AnAchievementDialogThatOutlivesTheComparisonCannotAbandonTheNextSet) {
    // Stops at the first increment that returns true, which brings up the dialog tapped below. The
    // limit prevents an endless loop.
    for (int wins = 0; wins < 1000 && !game().achievements().incrementProperty(Key::challangesWon); ++wins) {
    }
    GameProgress nextSet = played({});
    nextSet.gamePackage.helpId = CtMiniGame::MAZE.ct_mini_game_id;
    game().show<GameScene>().startGame(nextSet);
    run(1.5);
    tap(withText(Game::text(LocalKey::SHOW_ALL_ACHIEVEMENTS)));
    run(1);
    EXPECT_EQ(look().screen, GameScene::NAME);
    EXPECT_FALSE(look().has(ofClass("AchievementDialog")));
}

TEST_F(Turn, ARecordWithoutAWholeSetIsAnsweredWithASendAndPaysNothing) {
    const std::vector<int> five(set.begin(), set.begin() + 5);
    const struct {
        // Five ids, four answers and no answers at all each make the record unfit for comparison.
        std::vector<int> questions, answers;
    } records[] = {{five, {0, 1, 0, 2, 0, 0}}, {set, {0, 1, 0, 2}}, {set, {}}};
    for (const auto& [questions, answers] : records) {
        SCOPED_TRACE(std::to_string(questions.size()) + " ids, " + std::to_string(answers.size()) + " answers");
        record->questions = questions;
        record->answers = answers;
        showEnd({0, 0, 0, 0, 0, 0});
        run(2.5);
        EXPECT_TRUE(look().has(ofClass("SendToFriendDialog")));
        run(30);
        EXPECT_FALSE(look().has(ofClass("AccountantAnim")));
        EXPECT_EQ(user().coins, START_COINS);
        EXPECT_EQ(record->questions, questions) << "Nothing but a send may change the record";
    }
}

TEST_F(Turn, AFailedSendChangesNothingWhetherTheSetIsSentAgainOrGivenUp) {
    // The record and the row are shared with the scene, so the state before has to be copied. The
    // row's copy keeps just its ChallangeVO part.
    const nlohmann::json recordBefore = record->toJson();
    const ChallangeVO rowBefore = *row;
    showEnd({0, 0, 0, 0, 1, 1});
    run(2.5);
    shot("turn-send");
    // The back key does not close the send dialog, since SEND can still be tapped afterwards.
    back();
    tap(withText(Game::text(LocalKey::SEND)));
    for (int attempt = 0; attempt < 2; ++attempt) {
        run(2);
        shot("turn-failed");
        ASSERT_TRUE(look().has(ofClass("ErrorDialog"))) << attempt;
        back();
        run(1);
        shot("turn-send-again");
        ASSERT_EQ(look().screen, EndGameScene::NAME);
        // After a failure the dialog does not return; the sendAgain button takes its place.
        EXPECT_FALSE(look().has(ofClass("SendToFriendDialog")));
        tap(withName("sendAgain"));
    }
    run(2);
    EXPECT_TRUE(look().has(ofClass("ErrorDialog")));
    back();
    run(1);
    // The second back key gives the set up, as quitting would.
    back();
    run(1);
    EXPECT_EQ(look().screen, "ChallangesScene");

    EXPECT_EQ(ChallengeCache::getInstance().getChallenge(record->id)->toJson(), recordBefore);
    EXPECT_EQ(*row, rowBefore);
    EXPECT_EQ(storedRow().state, ChallangeState::YOUR_TURN);
    // Still the starting value of 1, so a set given up does not count as a round.
    EXPECT_EQ(game().settings().roundsWithoutAd, 1);
}

} // namespace
} // namespace quorvane
