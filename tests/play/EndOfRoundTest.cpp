/*
 * Plays rounds with scripted outcomes and checks what the end screen pays, however the player gets
 * through it. The parameterized test repeats one series of rounds for each way of leaving and
 * compares the saved coins with a running total, so a payment that is missing or doubled shows up
 * in the round where it happens. The other tests quit in the middle of a payment, and count rounds
 * across a restart until the advertisement appears.
 */
#include "tests/support/Round.h"

using namespace support;

namespace {

constexpr const char* END = "EndGameScene";

// Leaves the end screen alone on purpose, so that the show runs to its end by itself.
void watch(Player& /*player*/) {}

void tapThrough(Player& player) {
    // An announced achievement ends the tapping, because waitForPackChoice closes that dialog by
    // its cross.
    for (View view = player.look(); view.screen == END && !view.has(ofClass("AchievementDialog"));
         view = player.look()) {
        player.tapAt(view.stage.center());
        player.wait(0.3);
    }
}

void dragBackwards(Player& player) {
    const engine::Rect stage = player.look().stage;
    const engine::Point left{0.1 * stage.width, stage.center().y};
    const engine::Point right{0.9 * stage.width, stage.center().y};
    // Three times over the same cards, and once more when the coins are already being paid.
    for (const double seconds : {12, 8, 8, 22}) {
        player.wait(seconds);
        // Once the show is over, a drag would land on the next screen.
        if (player.screen() != END)
            return;
        player.drag(left, right, 2);
    }
}

void skip(Player& player) {
    player.tapName("skip");
}

/// The second press comes before the accountant has paid.
void backTwice(Player& player) {
    player.back();
    player.wait(0.05);
    player.back();
}

/// Closes the achievements that are announced on the way.
void waitForPackChoice(Player& player) {
    const Query announcement = ofClass("AchievementDialog");
    // An announcement ends the wait as well, since it needs a tap before the pack choice can come.
    const auto isOver = [&](const View& view) { return view.screen != END || view.has(announcement); };
    if (player.waitUntil("the end of the show", isOver, 45).has(announcement))
        player.tap(withTexture("cross_btn.png").inside(announcement));
    player.waitForScreen("CreateGameScene");
}

struct Way {
    const char* name;
    void (*go)(Player&);

    // PrintToStringParamName builds the suffix of the test's name from this output, so each name
    // must be unique and hold only letters, digits and underscores.
    friend void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }
};

class EndOfRound : public testing::TestWithParam<Way> {};

TEST_P(EndOfRound, PaysAGuestExactlyOnce) {
    Player player({.offline = true});
    goToPackChoice(player);
    int coins = player.record()["coins"];
    // Rounds with 6, 5, 4, 3 and 2 times R pay 8, 5, 3, 1 and 0 coins, which adds 17 to the
    // balance at the start.
    for (const auto& [outcomes, reward] :
         {std::pair{"RRRRRR", 8}, {"RRWRRR", 5}, {"RWRRWR", 3}, {"WRTRWR", 1}, {"RWWWRW", 0}}) {
        playRound(player, outcomes);
        player.waitForScreen(END);
        player.expectTidy();
        GetParam().go(player);
        waitForPackChoice(player);
        // Gives a second payment time to arrive before the record is read.
        player.wait(5);
        coins += reward;
        EXPECT_EQ(player.record()["coins"], coins) << outcomes;
    }

    // The game gets no chance to save on the way out, so the total must already be stored.
    player.kill();
    player.start();
    goToTitle(player);
    EXPECT_EQ(player.record()["coins"], coins);
    // The 20 in 3p20 matches the R outcomes, 6 + 5 + 4 + 3 + 2, and the 17 in 10p17 matches the
    // coins paid.
    EXPECT_THAT(player.record()["achievementProgresses"].get<std::vector<std::string>>(),
                testing::IsSupersetOf({"2p0", "3p20", "10p17"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, EndOfRound,
                         testing::Values(Way{"Watched", watch}, Way{"TappedThrough", tapThrough},
                                         Way{"DraggedBackwards", dragBackwards}, Way{"Skipped", skip},
                                         Way{"LeftAtOnce", backTwice}),
                         testing::PrintToStringParamName());

std::vector<std::string> progresses(Player& player) {
    return player.record()["achievementProgresses"].get<std::vector<std::string>>();
}

TEST(EndOfRoundQuit, DuringThePaymentKeepsTheProgressWithTheCoins) {
    Player player({.offline = true});
    goToPackChoice(player);
    const int coins = player.record()["coins"];
    playRound(player, "RRRRRR");
    player.waitUntil(
        "the accountant's payment", [&](const View& view) { return view.player["coins"] == coins + 8; }, 45);
    // The coins are there while the show still runs, so the restart below interrupts it.
    EXPECT_EQ(player.screen(), END);
    player.restart();
    goToTitle(player);
    EXPECT_EQ(player.record()["coins"], coins + 8);
    EXPECT_THAT(progresses(player), testing::IsSupersetOf({"2p1", "3p6", "10p8"}));

    // The next round's finish counts on from there, and the quit round's share only once.
    goToPackChoice(player);
    playRound(player, "RRRRRR");
    player.waitForScreen(END);
    waitForPackChoice(player);
    // Two rounds at 8 coins each. Paying the interrupted round again after the restart would make
    // it 24.
    EXPECT_EQ(player.record()["coins"], coins + 16);
    EXPECT_THAT(progresses(player), testing::IsSupersetOf({"2p2", "3p12", "10p16"}));
}

TEST(EndOfRoundAdvertisement, FollowsTheThirdRoundEvenAcrossARestart) {
    Player player;
    for (int round = 1; round <= 3; ++round) {
        playRound(player, "WWWWWW");
        player.waitForScreen(END);
        skip(player);
        waitForPackChoice(player);
        // Time for the advertisement to appear, without which its absence after rounds 1 and 2
        // would prove nothing.
        player.wait(2);
        EXPECT_EQ(player.sees(ofClass("OwnAdDisplay")), round == 3) << "round " << round;
        // Restarting between the second and third round shows that the count of rounds is kept.
        if (round == 2)
            player.restart();
    }
    player.shot("advertisement");
}

} // namespace
