/*
 * Opens the profile screen and checks what it shows: belts, avatar, counters, corrector bubbles,
 * support line and refresh. Each test describes a player by options and a starting record, goes in
 * through goToProfile and then compares what the player sees with texts looked up by key, textures
 * or boxes. Every test but the last runs offline; the last stops and starts a server of its own to
 * get both outcomes of a refresh.
 */
#include "tests/play/ProfileVisit.h"
#include "tests/support/StandaloneServer.h"

namespace support {
namespace {

using nlohmann::json;

const json LOGGED_IN = {{"id", "example-player-01"}, {"authType", "email"}, {"authId", "ann@example.com"}};

// Fields given here win over LOGGED_IN and the rest stays. The privileged player, for example,
// passes only an id and so keeps authType and authId.
json loggedInWith(const json& fields) {
    json record = LOGGED_IN;
    record.update(fields);
    return record;
}

// The two bubbles have to come and go together. If just one is there, the check inside fails, so
// the result speaks for both.
bool seesCorrectorBubbles(Player& player) {
    const bool correction = player.sees(withText(player.text("correction")));
    EXPECT_EQ(player.sees(withText(player.text("myQuestions"))), correction);
    return correction;
}

// An id's last digit is the belt and the digits before it are the category: 35 shows
// belt_correctQuestions5 and 106 shows belt_coinHoarding6. Holding 32 and 31 shows only the 2. The
// long case holds its ids from 111 down to 11 but expects belts from the lowest category up, so
// the order cannot come from the record.
TEST(Profile, TheRingShowsTheHighestBeltOfEachCategoryFromRightToLeft) {
    const struct {
        std::vector<int> held;
        std::vector<std::string> shown;
    } cases[] = {
        {{}, {"achievement_icon.png"}},
        {{32, 31}, {"belt_correctQuestions2.png"}},
        {{111, 106, 93, 71, 62, 53, 44, 35, 25, 11},
         {"belt_openedPackages1.png", "belt_sixInRow5.png", "belt_correctQuestions5.png", "belt_challangesWon4.png",
          "belt_flaggedApproved3.png", "belt_numApprovedQuestions2.png", "belt_correctedVotes1.png",
          "belt_challangedFriend3.png", "belt_coinHoarding6.png", "belt_wonAllMinigames1.png"}},
    };
    for (const auto& [held, shown] : cases) {
        Player player({.offline = true, .record = {{"achievements", held}}});
        goToProfile(player);
        std::vector<Node> pictures = player.look().nodes;
        // Keeps the belts and the icon that stands there when none is held; other pictures on the
        // screen would spoil the comparison.
        std::erase_if(pictures, [](const Node& node) {
            return !node.texture.starts_with("belt_") && node.texture != "achievement_icon.png";
        });
        // Descending by centre, so the rightmost picture comes first, as in the expected lists.
        std::ranges::sort(pictures, std::greater{}, [](const Node& node) { return node.box.center().x; });
        std::vector<std::string> textures;
        std::ranges::transform(pictures, std::back_inserter(textures), &Node::texture);
        EXPECT_EQ(textures, shown);
        // An empty ring still shows one picture, so its size alone would give this shot the same
        // name as the second case.
        player.shot("profile-badges-" + std::to_string(held.empty() ? 0 : shown.size()));
        player.expectTidy();
    }
}

TEST(Profile, SlidingOffTheAvatarOpensNothing) {
    Player player({.offline = true});
    goToProfile(player);
    const Query avatar = ofClass("AvatarRenderer");
    const engine::Rect resting = player.find(avatar).box;
    player.touch("press", resting.center());
    EXPECT_LT(player.find(avatar).box.width, resting.width);
    // The finger is still down when it leaves the avatar, and the full size has to come back
    // before the release.
    player.touch("move", {1, resting.y});
    EXPECT_EQ(player.find(avatar).box, resting);
    player.touch("release", {1, resting.y});
    EXPECT_EQ(player.screen(), "ProfileScene");
}

TEST(Profile, TheCountersStandStillWhileTheCoinsScreenSlidesIn) {
    Player player({.offline = true});
    goToProfile(player);
    const Query bombs = ofClass("BombsDisplay");
    const engine::Rect place = player.find(bombs).box;
    player.tapTexture("coinsBar_plus.png");
    // Looks while the scenes are still changing: a count of 1 means that the counter is not drawn
    // once for each scene.
    player.wait(0.1);
    EXPECT_EQ(player.look().count(bombs), 1);
    EXPECT_EQ(player.find(bombs).box, place);

    player.waitForScreen("CoinsScene");
    dismissHints(player);
    EXPECT_EQ(player.look().count(bombs), 1);
    EXPECT_NEAR(player.find(bombs.inside(ofClass("CoinsScene"))).box.y, place.y, 1);
    player.back();
    player.waitForScreen("ProfileScene");
}

// The login and the merit are both needed: 6p1 without authType gives nothing, and neither does
// authType alone. The privileged id needs no progress, while four packs with 3p900 do not count as
// merit.
TEST(Profile, OnlyALoggedInPlayerWithSomeMeritIsACorrector) {
    const json approved = {{"achievementProgresses", {"6p1"}}};
    const struct {
        const char* who;
        json record;
        bool corrector;
    } cases[] = {
        {"a guest with an approved question", approved, false},
        {"a newcomer", LOGGED_IN, false},
        {"an author", loggedInWith(approved), true},
        {"a privileged player", loggedInWith({{"id", "example-editor-2"}}), true},
        {"an owner of unplayed packs", loggedInWith({{"packs", {7, 8, 9, 10}}, {"achievementProgresses", {"3p900"}}}),
         false},
        {"an author with unplayed packs",
         loggedInWith({{"packs", {7, 8, 9, 10, 11}}, {"achievementProgresses", {"3p900", "6p1"}}}), true},
    };
    for (const auto& [who, record, corrector] : cases) {
        Player player({.offline = true, .record = record});
        goToProfile(player);
        EXPECT_EQ(seesCorrectorBubbles(player), corrector) << who;
        EXPECT_EQ(player.sees(withText(player.text("doLogin"))), !record.contains("authType")) << who;
    }
}

TEST(Profile, TheCorrectorHintComesOnce) {
    Player player({.offline = true, .record = loggedInWith({{"achievementProgresses", {"6p1"}}})});
    const Query hint = withText(player.text("hintCorrector"));
    goToProfile(player);
    player.waitFor(hint);
    player.wait(1);
    player.shot("profile-corrector-hint");
    dismissHints(player);
    player.shot("profile-corrector");
    player.expectTidy();

    player.restart();
    goToProfile(player);
    player.wait(2);
    // Shows that the player is still a corrector, so the hint is missing because it was given
    // before.
    EXPECT_TRUE(seesCorrectorBubbles(player));
    EXPECT_FALSE(player.sees(hint));
}

TEST(Profile, TheIdentityLineOffersSupportOncePerVisit) {
    Player player({.offline = true, .record = LOGGED_IN});
    const Query identity = withText("ID: example-player-01 (email)");
    goToProfile(player);
    player.tap(identity);
    player.tapTexture("cross_btn.png");
    player.tap(identity);
    EXPECT_FALSE(player.sees(ofClass("YesNoDialog")));

    // Leaving the profile ends the visit, after which the same line makes its offer again.
    player.back();
    goToProfile(player);
    player.tap(identity);
    player.tapTexture("ok_btn.png");
    EXPECT_THAT(player.look().openedUrl,
                testing::AllOf(testing::StartsWith("mailto:podpora"), testing::HasSubstr("example-player-01")));
}

TEST(Profile, RefreshingShowsTheServersCountersOrAnError) {
    StandaloneServer server;
    Player player({.serverUrl = server.url()});
    goToProfile(player);
    // Buying bombs is what brings a guest's record to the server.
    player.tapTexture("coinsBar_plus.png");
    player.waitForScreen("CoinsScene");
    dismissHints(player);
    player.tap(ofClass("CoinGroupListItemRenderer").nth(0));
    player.wait(2);
    // Read before the record is replaced below, because this is the amount that the server keeps.
    const std::string savedCoins = player.record()["coins"].dump();
    player.quit();
    // The local 4321 now differs from the amount on the server, so the counter tells whose coins
    // it shows.
    player.options().record = {{"coins", 4321}};
    player.start();
    goToProfile(player);

    const auto refresh = [&] {
        player.tapTexture("refresh.png");
        player.tapTexture("ok_btn.png");
    };
    server.stop();
    refresh();
    player.waitForText(player.text("serverConnectionFailed"));
    player.back();
    // A failed refresh must leave the local amount standing.
    EXPECT_TRUE(player.sees(withText("4321")));

    server.start();
    refresh();
    player.waitFor(withText(savedCoins).inside(ofClass("CoinsDisplay")));
    player.waitUntilGone(ofClass("WaitDialog"));
}

} // namespace
} // namespace support
