/*
 * Wears the game out with random input, with kills at random moments and with many rounds under a
 * watch on memory. Run lengths and seeds come from runLength, so environment variables can stretch
 * the short default run. Each kill scenario brings a fresh installation to a critical point,
 * strikes, checks the files left behind, starts the game again and compares what was kept.
 */
#include "tests/play/Endurance.h"

#include "engine/runtime/Files.h"
#include "engine/runtime/Random.h"
#include "tests/play/DuelSteps.h"
#include "tests/play/MenuSteps.h"
#include "tests/play/StoredQuestions.h"

#include <fstream>

namespace support {
namespace {

using nlohmann::json;

constexpr int EVENTS_BETWEEN_LOOKS = 25;
// Has to be a multiple of EVENTS_BETWEEN_LOOKS, because the count of events moves in those steps.
// The default 1000 events make 40 looks and one escape to the title.
constexpr int EVENTS_BETWEEN_ESCAPES = 1000;

void letMonkeyPlay(Player& player) {
    std::map<std::string, int> looks;
    const int events = runLength("QUORVANE_MONKEY_EVENTS", 1000);
    // A remainder smaller than one batch is not played: 1010 events end after 1000.
    for (int done = EVENTS_BETWEEN_LOOKS; done <= events; done += EVENTS_BETWEEN_LOOKS) {
        player.request({{"do", "monkey"}, {"events", EVENTS_BETWEEN_LOOKS}});
        const View view = player.look();
        ASSERT_EQ(view.errors, 0) << "after " << done << " events. " << view.summary();
        ++looks[view.screen];
        if (done % EVENTS_BETWEEN_ESCAPES == 0)
            findWayToTitle(player);
    }
    std::cout << "Monkey: " << events << " events, seen on " << json(looks) << "\n";
}

TEST(Endurance, AMonkeyBreaksNothingAsANewPlayer) {
    Player player({.seed = runLength("QUORVANE_SEED", 1)});
    letMonkeyPlay(player);
}

TEST(Endurance, AMonkeyBreaksNothingAsAnAdvancedPlayer) {
    // Declared before the player, so that it outlives the game that talks to it.
    StandaloneServer server;
    Player player({.serverUrl = server.url(), .seed = runLength("QUORVANE_SEED", 2)});
    becomeAdvanced(player, server);
    letMonkeyPlay(player);
}

/// A player whose game is killed again and again.
class Kills : public testing::Test {
protected:
    /// Lets up to so many frames pass, and strikes within the next milliseconds, in the midst of whatever runs.
    void killWithin(int frames) {
        // With 30 frames this is at most 29/60, just under half a second.
        player.wait(random.below(frames) / 60.0);
        // The long wait only keeps the game running while the kill strikes.
        player.killDuring({{"do", "wait"}, {"seconds", 5}}, random.below(4000));
        // Checked before the next start, which could alter the files.
        EXPECT_TRUE(passesIntegrityCheck(player.dataDir()));
    }

    void startAgain() {
        player.start();
        goToTitle(player);
    }

    void inPlay() {
        startRound(player);
        const Question answered = answerQuestion(player, 0);
        leaveVerdict(player);
        waitForQuestion(player);
        player.tap(answerButton(shownQuestion(player).answers[1]));
        killWithin(30);
        // Only the first answer is certain to be stored. The second was tapped just before the
        // kill and may be lost, so nothing is expected of it.
        EXPECT_EQ(countStoredQuestions(player.dataDir(), "answerResult = 1 AND id = " + std::to_string(answered.id)),
                  1);
        startAgain();
    }

    void inUpdate() {
        player.options().record = {{"packs", {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}}};
        player.restart(200'000);
        player.tapText(player.text("skipLogin"));
        player.waitForScreen("UpdateScene");
        killWithin(60);
        startAgain();
        // The condition 1 matches every row, so an update that was cut short must end up with the
        // whole catalogue, neither partial nor doubled.
        EXPECT_EQ(countStoredQuestions(player.dataDir(), "1"), std::ssize(catalogue("cs_CZ")));
    }

    void inPurchase() {
        menus::restartWith(player, {{"coins", 450}, {"bombs", 0}});
        player.tapTexture("money_bag_icon.png");
        player.tap(ofClass("CoinGroupListItemRenderer").nth(0));
        menus::goBackTo(player, "TitleScene");
        menus::openShop(player);
        player.tap(ofClass("ShopPackageRenderer").nth(1));
        player.tapText(player.text("unlock"));
        killWithin(50);
        startAgain();
        const json record = player.record();
        // The bombs were bought well before the kill, so they must be kept whether or not the pack
        // is.
        EXPECT_EQ(record["bombs"], 5);
        // From 450 coins the bombs take 100, which leaves 350. The pack takes another 300, which
        // leaves 50, and a second entry in packs tells that it was bought.
        EXPECT_EQ(record["coins"], record["packs"].size() == 2 ? 50 : 350) << "The pack and its price go together";
    }

    engine::Random random{static_cast<std::uint64_t>(runLength("QUORVANE_SEED", 1))};
    // Not started here, because the test empties the data folder before each start.
    Player player{{.startAtOnce = false}};
};

TEST_F(Kills, TheGameStartsAgainAndKeepsWhatIsASecondOld) {
    const int kills = runLength("QUORVANE_KILLS", 3);
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(kill);
        // A running game could write into the folder while it is being removed.
        if (player.isRunning())
            player.quit();
        std::filesystem::remove_all(player.dataDir());
        player.options().seed = random.below(1'000'000);
        startAgain();
        // Three kills, the default, go through each scenario once.
        kill % 3 == 0 ? inPlay() : kill % 3 == 1 ? inUpdate() : inPurchase();
    }
    std::cout << "Kills: " << kills << "\n";
}

long residentKibibytes(const Player& player) {
    std::ifstream status("/proc/" + std::to_string(player.processId()) + "/status");
    std::string word;
    // If the label is missing, the stream has already failed, the number stays 0 and the test's
    // check for a positive value reports it.
    while (status >> word && word != "RssAnon:") {
    }
    long kibibytes = 0;
    status >> kibibytes;
    return kibibytes;
}

TEST(Endurance, MemoryIsFlatAfterTheTenthRound) {
    constexpr int WARM_UP_ROUNDS = 10;
    constexpr long MOST_GROWTH_KIBIBYTES = 6 * 1024;
    // Otherwise a sanitized game holds on to what it frees.
    setenv("ASAN_OPTIONS", "quarantine_size_mb=0", 1);

    // Created after setenv, because a process receives its environment when it is launched.
    Player player;
    long warm = 0;
    // Needs at least 10 rounds, or warm stays 0 and the test fails.
    const int rounds = runLength("QUORVANE_ROUNDS", WARM_UP_ROUNDS + 3);
    for (int round = 1; round <= rounds; ++round) {
        playRound(player, "RRWRRR");
        player.waitForScreen("EndGameScene");
        // One press may only close a popup, so it is repeated until the screen has gone.
        while (player.screen() == "EndGameScene") {
            player.back();
            duel::closePopups(player);
        }
        // The one offer of the shop, when the starting pack is used up.
        if (player.sees(ofClass("YesNoDialog")))
            player.back();
        if (round == WARM_UP_ROUNDS)
            warm = residentKibibytes(player);
    }
    const long last = residentKibibytes(player);
    std::cout << "Memory: " << warm << " KiB after round 10, " << last << " KiB after round " << rounds << "\n";
    EXPECT_GT(warm, 0);
    // The allowance is the same for any number of rounds, so even a small leak per round fails a
    // long run.
    EXPECT_LT(last - warm, MOST_GROWTH_KIBIBYTES);
}

} // namespace
} // namespace support
