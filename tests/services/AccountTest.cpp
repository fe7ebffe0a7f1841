/*
 * Tests saving, bans, push tokens, notices and social login through the running game. `start()`
 * plays against a backend that keeps its data, while `startScripted()` gets the replies that a
 * test has set, so its requests can be inspected. Replies and timers take effect during
 * `run(seconds)`, so a check that comes before it sees the earlier state.
 */
#include "db/vo/QuestionVO.h"
#include "kits/Kits.h"
#include "multiplayer/FacebookService.h"
#include "multiplayer/NotificationService.h"
#include "tests/rig/GameRig.h"
#include "utils/MailAddress.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace quorvane {
namespace {

class AccountTest : public GameRig {
protected:
    void loginSocially() {
        tap(support::withTexture("fbIconBig.png"));
        runUntil("TitleScene");
    }

    /// Offers the throttled save these coins, and answers those that the backend has afterwards.
    int coinsSavedOf(int coins) {
        user().coins = coins;
        game().userProxy().save();
        // Reading the player back overwrites the local coins, so a save that was held back shows
        // up as the old amount.
        game().userProxy().refresh({}, {});
        run(0.2);
        return user().coins;
    }
};

TEST_F(AccountTest, TheThrottledSaveNeedsALoginTimeAndEnoughCoins) {
    start();
    EXPECT_EQ(coinsSavedOf(500), 100);

    loginSocially();
    // The first save after the login goes through. At 315 seconds 900 is refused although the
    // change is large, so time is what's missing. Ten seconds later 225 is refused for a change of
    // 25, and 174 is accepted for a change of 26, which shows that a loss counts like a gain.
    EXPECT_EQ(coinsSavedOf(200), 200);
    run(315);
    EXPECT_EQ(coinsSavedOf(900), 200);
    run(10);
    EXPECT_EQ(coinsSavedOf(225), 200);
    EXPECT_EQ(coinsSavedOf(174), 174);
}

TEST_F(AccountTest, ProgressIsKeptPerCategory) {
    start();
    UserProxy& keeper = game().userProxy();
    // An entry is the category, a "p" and the progress. Category 1 must not be found in "10p100",
    // an update keeps its entry's place, and a new category goes to the end.
    user().achievementProgresses = {"10p100", "6p3"};
    EXPECT_EQ(keeper.getAchievementProgress(1), 0);
    keeper.setAchievementProgress(1, 2);
    keeper.setAchievementProgress(6, 4);
    EXPECT_THAT(user().achievementProgresses, ElementsAre("10p100", "6p4", "1p2"));
    EXPECT_EQ(keeper.getAchievementProgress(10), 100);
    // The hash is made of the characters at positions 1, 2, 3 and 7, counted from zero.
    EXPECT_EQ(UserProxy::getPlayerIdHash("ABCDEFGHIJ"), "BCDH");
}

TEST_F(AccountTest, TheBanIsAskedForAtMostEveryFewMinutes) {
    startScripted();
    const auto bannedAfter = [&](double seconds, const std::string& reply) {
        scripted.answer("/cz/players/" + user().id, 200, reply);
        run(seconds);
        game().userProxy().refreshPlayerStatus();
        run(0.1);
        return game().userProxy().banned();
    };
    EXPECT_TRUE(bannedAfter(0, R"({"ban": true})"));
    // This reply would lift the ban, so a player who is still banned shows that 345 seconds are
    // too short for a new request.
    EXPECT_TRUE(bannedAfter(345, R"({"ban": false})"));
    // A reply without a player leaves the ban as it was.
    EXPECT_TRUE(bannedAfter(10, "null"));
    EXPECT_FALSE(bannedAfter(355, R"({"ban": false})"));
}

TEST_F(AccountTest, ThePushTokenIsPostedForEachPlayerUntilItIsAccepted) {
    // The refused post is repeated at the second start and accepted there. The third start posts
    // nothing for the same guest, so the last request in the list is the one after the login, for
    // the new player.
    for (const int status : {500, 200, 200}) {
        scripted.answer("/cz/players/pushtoken", status);
        startScripted();
    }
    // Kept now because the social login changes the player's id.
    const std::string guest = user().id;
    loginSocially();
    EXPECT_THAT(scripted.requests("/cz/players/pushtoken"),
                ElementsAre(HasSubstr(guest), HasSubstr(guest), HasSubstr(user().id)));
}

TEST_F(AccountTest, AGuestIsNotified) {
    start();
    int banners = 0;
    game().notifs().on(NotificationService::CHALLENGE_ARRIVED, *this, [&] { ++banners; });
    // An opponent on another device hands the guest a challenge and has them notified.
    const std::string opponent = introduceAnotherPlayer("Opponent");
    // The challenge has to exist before the notice, since the server asks whether the two players
    // share one.
    const nlohmann::json duel{{"ownerId", user().id}, {"numRounds", 1}};
    ASSERT_EQ(sendFromAnotherInstallation(opponent, "PUT", "/backend/cz/challenges/" + opponent, duel), 200);
    ASSERT_EQ(sendFromAnotherInstallation(opponent, "POST", "/api/cz/players/notify",
                                          {{"playerId", user().id}, {"newGame", true}}),
              200);
    run(12);
    EXPECT_EQ(banners, 1);
}

TEST_F(AccountTest, AnInterruptedSocialLoginIsTriedOnceAtTheNextStart) {
    start();
    game().fb().loginFb();
    EXPECT_TRUE(game().fb().wasLoginInterrupted());
    // Starting again without a `run` in between cuts the login off. The mark outlives the restart
    // and is cleared by it, so a login that keeps failing isn't repeated at every start.
    start();
    EXPECT_FALSE(game().fb().wasLoginInterrupted());
}

TEST_F(AccountTest, ASocialOperationSignsInAndGetsItsPermissionFirst) {
    start();
    enterGame();
    FacebookService& social = game().fb();
    int shared = 0;
    std::optional<SocialReason> failure;
    std::optional<FriendList> friends;
    // No login comes before these three calls, so each depends on the service to sign in and ask
    // for permission itself.
    social.shareAchievement("Champion", "Win", {*this, [&] { ++shared; }}, into(failure));
    social.shareQuestion(QuestionVO{.text = "Why?"}, {*this, [&] { ++shared; }}, into(failure));
    social.getAllFriends(into(friends), into(failure));
    run(40);
    EXPECT_EQ(shared, 2);
    EXPECT_TRUE(friends);
    EXPECT_EQ(failure, std::nullopt);

    social.appRequest({.id = "nobody"}, {*this, [] { ADD_FAILURE(); }}, into(failure));
    std::optional<std::string> userId;
    social.on(FacebookService::LOGIN_SUCCESS, *this, into(userId));
    // The player is already signed in here, and the event must still come, with the id of the
    // current session.
    social.loginFb();
    run(0.2);
    EXPECT_TRUE(failure);
    EXPECT_EQ(userId, game().kits().social->session().value().userId);
}

TEST(MailAddressTest, OnlyTheEndOfTheTextIsJudged) {
    for (const char* text : {"a@b.cz", "Ann@mail.example.info", "write to_@x-1.de", "a@b@c.com"})
        EXPECT_TRUE(looksLikeMailAddress(text)) << text;
    // The ending must reach the last character, so a trailing space fails. The last part may have
    // two to four letters: "c" is too short and "email" too long. Capitals fail right before the @
    // and in the domain.
    for (const char* text : {"", "@b.cz", "anN@b.cz", "a@B.cz", "a@bcz", "a@.cz", "a@b.c", "a@b.email", "a@b.cz "})
        EXPECT_FALSE(looksLikeMailAddress(text)) << text;
}

} // namespace
} // namespace quorvane
