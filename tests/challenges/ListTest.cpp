/*
 * Drives the running game through its challenge list: rows go into the database, the list is
 * opened, and touches or taps act on what look() finds on the screen. Time passes in the game
 * through run(), so a test has to call it after a step whose effect it wants to see. Further tests
 * cover the announcement banner, the message dialog and the fit of a row on several screen sizes.
 */
#include "core/LocalKey.h"
#include "core/Settings.h"
#include "db/IQuorvaneDatabase.h"
#include "multiplayer/ChallangeState.h"
#include "multiplayer/ChallengeCache.h"
#include "multiplayer/NotificationService.h"
#include "part/dialog/SendToFriendDialog.h"
#include "scene/ChallangesScene.h"
#include "tests/rig/GameRig.h"
#include "tests/support/Round.h"
#include "utils/QuorUtils.h"

using namespace support;

namespace quorvane {
namespace {

class ChallengeList : public GameRig {
protected:
    void SetUp() override {
        start();
        enterGame();
    }

    // Stores a row whose last move lies the given number of hours back. The name also serves as
    // the row's id on the server side and as the opponent's id, so a record with that id belongs
    // to this row.
    ChallangePtr addRow(const std::string& name, int state, int hoursAgo) {
        auto row = std::make_shared<ChallangeVOPlus>();
        row->floxId = row->opponentId = row->opponentName = name;
        row->state = state;
        row->lastUpdateAt = QuorUtils::getUnixTime() - hoursAgo * 3600;
        // The remainders merely give rows different avatars: 7 hours give 7, 2, 7, 3.
        row->setOpponentAvatarA(std::vector{hoursAgo % 9, hoursAgo % 5, hoursAgo % 8, hoursAgo % 4});
        game().db().addChallange(row, {*this, [] {}});
        run(0.1);
        return row;
    }

    // Passes through the title screen, so the list is built afresh from the database even when it
    // is already showing.
    void showList() {
        game().showScreen("TitleScene");
        game().show<ChallangesScene>();
        run(1);
    }

    // Sends one step of a touch, so that a test can let time pass between press and release.
    void touch(const char* action, engine::Point at) { request({{"do", action}, {"x", at.x}, {"y", at.y}}); }
    const Query anyRow = ofClass("ChallangesRenderer");
};

TEST_F(ChallengeList, ShowsThePlayersTurnsFirstAndTakesNoMoreThanTwentyOne) {
    addRow("Slow", ChallangeState::WAITING, 7);
    addRow("Bohuslava Přemyslovna", ChallangeState::YOUR_TURN, 30);
    addRow("Busy", ChallangeState::WAITING, 5);
    addRow("Fresh", ChallangeState::YOUR_TURN, 2);
    // These make twenty rows with the four above, and they are old enough to stay below them.
    // Twenty still leave room for a new challenge, whereas the row added later makes twenty-one
    // and brings the refusal.
    for (int i = 0; i < 16; ++i)
        addRow("Old", ChallangeState::WAITING, 40 + i);
    showList();
    shot("challenge-list");
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i)
        names.push_back(look().texts(anyRow.nth(i)).at(0));
    // The player's turns come first, even one 30 hours old before a waiting row of 5 hours. Within
    // each group the newest is on top.
    EXPECT_THAT(names, testing::ElementsAre("Fresh", "Bohuslava Přemyslovna", "Busy", "Slow"));
    tap(withText(Game::text(LocalKey::NEW_CHALLANGE)));
    EXPECT_TRUE(look().has(ofClass("FindPlayerDialog")));

    addRow("Last", ChallangeState::WAITING, 1);
    showList();
    tap(withText(Game::text(LocalKey::NEW_CHALLANGE)));
    EXPECT_TRUE(look().has(withText(Game::text(LocalKey::TOO_MANY_CHALLANGES))));
}

TEST_F(ChallengeList, TellsATapFromALongPress) {
    addRow("Ann", ChallangeState::YOUR_TURN, 1);
    // A still finger opens the row after 0.6 seconds and asks to delete it after 0.75. A move of
    // 0.3 row heights rules out the long press but still counts as a tap, even after a whole
    // second. A move of two row heights does neither.
    const struct {
        double seconds;
        double rowHeightsMoved;
        bool opens;
        bool asksToDelete;
    } presses[] = {{0.6, 0, true, false}, {0.75, 0, false, true}, {1, 0.3, true, false}, {1, 2, false, false}};
    for (const auto& press : presses) {
        // Opening the list again also gets rid of the dialog that the press before may have left.
        showList();
        const engine::Rect box = look().find(anyRow).box;
        const engine::Point end = box.center() + engine::Point{0, press.rowHeightsMoved * box.height};
        touch("press", box.center());
        touch("move", end);
        run(press.seconds);
        touch("release", end);
        EXPECT_EQ(look().has(ofClass("PackPickerDialog")), press.opens) << &press - presses;
        EXPECT_EQ(look().has(ofClass("YesNoDialog")), press.asksToDelete) << &press - presses;
    }
}

TEST_F(ChallengeList, AnOwnSetIsComparedOnlyWithTheOpponentsAnswersToItAndAMissingOneCountsAsWrong) {
    // Twelve real questions are needed: the first six are the player's own set, the last six the
    // one that the opponent sent.
    std::vector<int> ids;
    for (const Question& question : catalogue("cs_CZ"))
        if (ids.size() < 12)
            ids.push_back(question.id);
    // Four answers are no answer to the set: the opponent was sent too short a record, and began a set of their own.
    const struct {
        std::vector<int> answersForLastTime;
        // The player has all six right. The opponent's 77 is wrong and the sixth answer is
        // missing, which gives 2 coins for questions that only the player knew, and 3 more for the
        // win.
        int reward;
    } records[] = {{{0, 77, 0, 0, 0}, 2 + 3}, {{0, 77, 0, 0}, 0}, {{}, 0}};
    for (const auto& [answersForLastTime, reward] : records) {
        const std::string name = "Eve " + std::to_string(answersForLastTime.size());
        SCOPED_TRACE(name);
        const ChallangePtr row = addRow(name, ChallangeState::YOUR_TURN, 1);
        row->setQuestionsA(std::vector(ids.begin(), ids.begin() + 6));
        row->setAnswersA(std::vector{0, 0, 0, 0, 0, 0});
        // The avatar here, and the help id, scores and answer numbers in the record below, are out
        // of range or malformed on purpose: the round has to go on in spite of them.
        row->setOpponentAvatarA(std::vector{-5, 999});
        // addRow has already stored the row, so the changes made since have to be written as well.
        game().db().updateChallange(row);
        const auto record = std::make_shared<Challenge>();
        record->setFromJson({{"id", name},
                             {"questions", std::vector(ids.begin() + 6, ids.end())},
                             {"answers", {9, -7, 0, 0, 0, 0}},
                             {"answersForLastTime", answersForLastTime},
                             {"helpId", -3},
                             {"score", "::__:"},
                             {"weeklyScore", "x"}});
        ChallengeCache::getInstance().addCache({record});
        const int coins = user().coins;

        showList();
        tap(anyRow);
        run(2);
        if (reward > 0) {
            EXPECT_EQ(look().screen, "EndGameScene");
            // The comparison plays itself out first, and only then does the game go on to the
            // opponent's set.
            request({{"do", "until"}, {"screen", "CreateGameLoadScene"}, {"seconds", 90}});
        } else {
            EXPECT_EQ(look().screen, "CreateGameLoadScene") << "The opponent's set is played at once";
        }
        EXPECT_EQ(user().coins, coins + reward);
        // Without this the next pass would find two rows, and anyRow could tap the old one.
        game().db().deleteChallange(row->id, {*this, [] {}});
    }
}

TEST_F(ChallengeList, TheBannerDoesNotLeadAwayFromTheLogin) {
    // Starts the game once more after SetUp has entered it, which brings back the login screen.
    start();
    // Any value but 0 would do, since the last check wants to see it reset.
    game().settings().lastChallengeRefresh = 1;
    game().notifs().dispatch(NotificationService::CHALLENGE_ARRIVED);
    run(1.2);
    tap(ofClass("ChallangeAnnouncement"));
    run(1);
    EXPECT_EQ(look().screen, "LoginScene");
    EXPECT_FALSE(look().has(ofClass("ChallangeAnnouncement")));
    EXPECT_EQ(game().settings().lastChallengeRefresh, 0);
}

TEST_F(ChallengeList, AMessageIsSentAsTypedUnlessItIsBlankOrRude) {
    using Message = std::optional<std::string>;
    // The outer optional is empty when nothing was submitted, the inner one when the challenge
    // goes out without a message. Blank text is therefore sent as no message, and rude text is not
    // sent at all. The rude case must stay last, because the check after the loop looks for its
    // warning on the screen.
    const std::pair<std::string, std::optional<Message>> cases[] = {
        {" Ahoj ", Message(" Ahoj ")},
        {"   ", Message()},
        {std::string(110, 'a'), Message(std::string(102, 'a'))},
        {"ty kurvo", std::nullopt},
    };
    for (const auto& [typed, expected] : cases) {
        std::optional<Message> submitted;
        auto& dialog = game().activeScene()->showDialog<SendToFriendDialog>(400, game().assets());
        dialog.on(SendToFriendDialog::EVENT_SUBMIT, *this, [&](const Message& sent) { submitted.emplace(sent); });
        run(1);
        tap(ofClass("TextInput"));
        request({{"do", "type"}, {"text", typed}});
        tap(withText(Game::text(LocalKey::SEND)));
        run(1);
        EXPECT_EQ(submitted, expected) << typed;
    }
    EXPECT_TRUE(look().has(withText(Game::text(LocalKey::SWEAR_WORDS_DETECTED))));
}

struct Screen {
    engine::Size size;
    std::optional<double> dotsPerInch = std::nullopt;

    // Also serves as the test's name, in which GoogleTest takes only letters, digits and
    // underscores.
    std::string name() const { return std::to_string(size.width) + "x" + std::to_string(size.height); }
    friend std::ostream& operator<<(std::ostream& out, const Screen& screen) { return out << screen.name(); }
};

class ChallengeRowFit : public ChallengeList, public testing::WithParamInterface<Screen> {
protected:
    // The options have to be set here, because SetUp already starts the game with them.
    ChallengeRowFit() {
        options.size = GetParam().size;
        options.dotsPerInch = GetParam().dotsPerInch;
    }
};

TEST_P(ChallengeRowFit, TheAvatarStaysInsideItsRow) {
    addRow("Ann", ChallangeState::YOUR_TURN, 1);
    showList();
    // Both boxes come from one look, so they belong to the same moment.
    const support::View view = look();
    const engine::Rect row = view.find(anyRow).box;
    const engine::Rect avatar = view.find(ofClass("AvatarRenderer").inside(anyRow)).box;
    EXPECT_GE(avatar.y, row.y);
    EXPECT_LE(avatar.bottom(), row.bottom());
}

// A tablet's rows are held low by its density while its width scale grows.
INSTANTIATE_TEST_SUITE_P(Stages, ChallengeRowFit,
                         testing::Values(Screen{{320, 480}}, Screen{{540, 960}}, Screen{{1080, 2400}},
                                         Screen{{1200, 1920}, 224}),
                         [](const auto& test) { return test.param.name(); });

} // namespace
} // namespace quorvane
