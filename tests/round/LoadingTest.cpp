/*
 * Loads rounds through CreateGameLoadScene, either from a challenge's list of question ids or from
 * a list of packs, and follows them to the game, to an error or to an update prompt. The record
 * and the scripted server reply have to be set first, since receive shows the scene and starts
 * loading at once. The same record serves repeated loads within a test, which is how a second
 * start can be told from the first.
 */
#include "multiplayer/ChallangeContext.h"
#include "multiplayer/ChallengeCache.h"
#include "scene/CreateGameLoadScene.h"
#include "tests/round/RoundRig.h"

using namespace support;

namespace quorvane {
namespace {

constexpr int FOREIGN_ID = 900'000;
constexpr const char* FOREIGN_QUESTION = R"([{"id": 900000, "text": "From afar", "correctAnswer": "right",
    "answer2": "a", "answer3": "b", "answer4": "c", "difficultyLevel": 77, "pack1Id": 99}])";

class RoundLoad : public RoundRig {
protected:
    // The members declared below are initialised before this body runs, so challenge already
    // exists here.
    RoundLoad() {
        challenge->challange()->opponentName = "Bohumila Krásnohorská";
        challenge->challange()->setOpponentAvatarA({{3, 1, 4, 2}});
    }

    // The list is taken by value, so a test can pass record->questions itself for a second load.
    void receive(std::vector<int> questionIds) {
        record->questions = std::move(questionIds);
        challenge->floxChallange = record;
        game().show<CreateGameLoadScene>().loadGame({}, challenge);
    }

    /// Starts a round whose last two questions are to come from a pack that has none.
    void loadFromEmptyPack(std::shared_ptr<ChallangeContext> context) {
        std::vector<PackPtr> packs;
        for (const int id : {7, 7, 7, 7, 999, 999})
            packs.push_back(std::make_shared<PackVO>(PackVO{.id = id}));
        game().show<CreateGameLoadScene>().loadGame(packs, std::move(context));
        run(10);
    }

    ChallengePtr record = std::make_shared<Challenge>();
    std::shared_ptr<ChallangeContext> challenge =
        std::make_shared<ChallangeContext>(std::make_shared<ChallangeVOPlus>());
};

TEST_F(RoundLoad, AReceivedSetKeepsTheSendersOrderAndHelpAndAllowsNoBomb) {
    scripted.answer("/cz/questions/batch", 200, FOREIGN_QUESTION);
    record->helpId = CtMiniGame::CROSS_ROAD.ct_mini_game_id;
    // Five of these are in the store, and only 900000 is asked of the server. The order follows
    // neither id nor level: the fetched question has level 77 and still comes third.
    const std::vector<int> ids{27, 17, FOREIGN_ID, 1, 7, 10};
    receive(ids);
    runUntil("GameScene");
    EXPECT_THAT(scripted.requests("/cz/questions/batch"), testing::ElementsAre(testing::HasSubstr("[900000]")));
    EXPECT_TRUE(sees(withTexture("minigameIcon4.png")));

    tap(withName("pauseBtn"));
    run(1);
    const Node warning = look().find(withText(Game::text("exitChallengeWarning")));
    EXPECT_FALSE(warning.clipped);
    shot("pause-challenge");
    tap(withText(Game::text("resume")));

    for (const int id : ids) {
        const QuestionPtr question = stored(id);
        EXPECT_EQ(question == nullptr, id == FOREIGN_ID) << "A fetched question is not kept";
        EXPECT_EQ(shownText(), question ? question->text : "From afar");
        EXPECT_FALSE(look().find(withName("bombBtn")).enabled);
        // The last question stays unanswered, so the round does not end inside the loop.
        if (id == ids.back())
            break;
        answer(question ? *question->correctAnswer : "right");
        leaveVerdict();
    }
}

TEST_F(RoundLoad, AMessageIsShownOnceAndHoldsTapsBackAndRestartsAreCounted) {
    record->message = "Tak se ukaž! Tuhle sadu na šest z šesti určitě nedáš.";
    record->helpId = 77;
    ChallengeCache::getInstance().addCache({record});
    receive({1, 7, 10, 17, 23, 27});
    run(2.8);
    // At 2.8 seconds a tap does not start the round: half a second later the message is on show,
    // and only the next tap leads to the game.
    tap(ofClass("CreateGameLoadScene"));
    run(0.5);
    EXPECT_EQ(look().find(withName("message")).text, "Bohumila Krásnohorská: " + *record->message);
    EXPECT_FALSE(sees(withName("numStarts")));
    shot("poster-message");
    tap(ofClass("CreateGameLoadScene"));
    EXPECT_EQ(look().screen, "GameScene");
    run(10);

    receive(record->questions);
    run(2.5);
    EXPECT_FALSE(sees(withName("message")));
    EXPECT_EQ(look().find(withName("numStarts")).text, "2");
    // The count is read through a new cache object, not the instance that was given the record, so
    // it has to be kept where both find it.
    EXPECT_EQ(ChallengeCache().challenges().at(0)->numStarts, 2);
    shot("poster-again");
}

TEST_F(RoundLoad, ASetThatCannotBeCompletedLeadsBackToTheChallenges) {
    // In turn: a failed request, a reply that brings only one of the two foreign questions, and a
    // list of two ids where a round has six slots.
    const struct {
        std::vector<int> ids;
        int status;
        const char* reply;
    } cases[] = {{{1, 7, 10, 17, 23, FOREIGN_ID}, 500, ""},
                 {{1, 7, 10, 17, FOREIGN_ID + 1, FOREIGN_ID}, 200, FOREIGN_QUESTION},
                 {{1, 7}, 200, "[]"}};
    for (const auto& [ids, status, reply] : cases) {
        scripted.answer("/cz/questions/batch", status, reply);
        receive(ids);
        run(10);
        // The error message has to outlast a tap in the corner of the screen.
        request({{"do", "tap"}, {"x", 1}, {"y", 1}});
        run(1);
        ASSERT_TRUE(sees(withText("Retrieving questions failed")));
        tap(withTexture("ok_btn.png"));
        runUntil("ChallangesScene");
    }
}

TEST_F(RoundLoad, AMissingQuestionOffersAnUpdateOnce) {
    loadFromEmptyPack(nullptr);
    // Two slots stay empty, yet there is one prompt and not one for each slot.
    EXPECT_EQ(look().count(ofClass("YesNoDialog")), 1);
    shot("update-prompt");
    tap(withTexture("cross_btn.png"));
    runUntil("CreateGameScene");

    loadFromEmptyPack(nullptr);
    tap(withTexture("ok_btn.png"));
    EXPECT_EQ(look().screen, "UpdateScene");
    run(1);

    // With a challenge the way out leads back to the challenges, whereas declining without one led
    // to CreateGameScene.
    loadFromEmptyPack(challenge);
    request({{"do", "key"}, {"name", "back"}});
    runUntil("ChallangesScene");
}

} // namespace
} // namespace quorvane
