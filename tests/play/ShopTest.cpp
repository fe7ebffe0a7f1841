/*
 * Buys packs and bombs and checks the coins, the record and the dialogs that come of it. A test
 * sets up its record with restartWith, goes through openShop and openDetail to the pack, and taps
 * unlock; a purchase that succeeds passes through UpdateScene and returns to ShopScene. Amounts
 * are chosen around PACK_PRICE so that a single coin too many or too few would show. Restarts in
 * between tell what was saved from what was only on the screen.
 */
#include "tests/play/MenuSteps.h"
#include "tests/play/StoredQuestions.h"
#include "tests/support/StandaloneServer.h"

using namespace menus;
using namespace support;
using nlohmann::json;

namespace {

// The second pack of the Czech catalogue.
constexpr const char* PACK = "Starovek";
constexpr int PACK_ID = 8;
constexpr int PACK_PRICE = 300;
constexpr int STARTING_PACK_ID = 7;
constexpr int TWO_PACKS_ACHIEVEMENT = 11;

// All packs share the row's class, so the row is told apart by the picture in it,
// packIconStarovek.
const Query PACK_ROW = ofClass("ShopPackageRenderer").holding(withTexture(std::string("packIcon") + PACK));
const Query DETAIL = ofClass("PackageDetailDialog");
const Query YES = withTexture("ok_btn.png");

void openDetail(Player& player) {
    player.tap(PACK_ROW);
    player.waitFor(DETAIL);
    // Lets the dialog come to rest, since one test reads the place of its button and taps there.
    player.wait(0.6);
}

/// From pack choice, a whole round that draws from the bought pack alone.
void playBoughtPack(Player& player) {
    // Takes the starting pack out of the choice. If no tick is left after that, the bought pack
    // was not chosen yet and is tapped as well.
    player.tap(tile("Standart"));
    if (!player.sees(withTexture("checkBoxChecked.png")))
        player.tap(tile(PACK));
    for (const Question& question : playRound(player, "RWRWRW"))
        EXPECT_THAT(question.packs, testing::Contains(PACK_ID));
}

TEST(Shop, OneCoinShortLeadsToTheCoinsAndBackToTheOpenPack) {
    Player player;
    // 299 coins against a price of 300.
    restartWith(player, {{"coins", PACK_PRICE - 1}});
    const json before = player.record();
    openShop(player);
    openDetail(player);
    player.tapText(player.text("unlock"));
    player.tap(YES.inside(ofClass("NotEnoughMoneyDialog")));
    player.waitForScreen("CoinsScene");
    goBackTo(player, "ShopScene");
    EXPECT_TRUE(player.sees(DETAIL));

    // The back key takes the pack's page from under the question, which still works.
    player.tapText(player.text("unlock"));
    player.back();
    player.waitUntilGone(DETAIL);
    player.tap(YES);
    player.waitForScreen("CoinsScene");
    goBackTo(player, "ShopScene");
    goBackTo(player, "CreateGameScene");
    // Compares the whole record, so two refused purchases may not leave any trace in it.
    EXPECT_EQ(player.record(), before);
}

TEST(Shop, EarnedCoinsBuyAPackOnceAndItIsPlayedAndKept) {
    constexpr int REWARD_FOR_FOUR = 3;
    constexpr int REWARD_FOR_THREE = 1;
    Player player;
    // Starts with 297 coins; the four right answers of RWRRWR earn 3, which makes exactly the 300
    // needed and leaves 0.
    restartWith(player, {{"coins", PACK_PRICE - REWARD_FOR_FOUR}});
    playRound(player, "RWRRWR");
    player.waitForScreen("CreateGameScene", 60);
    openShop(player);
    openDetail(player);
    // Kept as a point, because the button may be gone by the second tap.
    const engine::Point unlock = player.find(withText(player.text("unlock"))).box.center();
    // The second tap buys nothing; it falls beside the achievement's dialog and closes that.
    player.tapAt(unlock);
    player.tapAt(unlock);
    player.waitForScreen("UpdateScene");
    player.waitForScreen("ShopScene");
    EXPECT_EQ(player.record()["coins"], 0);
    // No question of the new pack has been answered yet, so it has no rate to show.
    EXPECT_THAT(player.look().texts(PACK_ROW), testing::Contains(player.text("successRate") + " -%"));

    openDetail(player);
    EXPECT_FALSE(player.sees(withText(player.text("unlock"))));
    player.back();
    goBackTo(player, "CreateGameScene");
    playBoughtPack(player);
    player.waitForScreen("CreateGameScene", 60);

    // Restarts without changing the record, so the checks below read what was saved.
    restartWith(player, json::object());
    const json record = player.record();
    // The purchase left 0 coins, so this is the reward for the three right answers of RWRWRW
    // alone.
    EXPECT_EQ(record["coins"], REWARD_FOR_THREE);
    EXPECT_THAT(record["achievements"], testing::Contains(TWO_PACKS_ACHIEVEMENT));
    EXPECT_EQ(record["packs"], json({STARTING_PACK_ID, PACK_ID}));
}

TEST(Shop, BackIsIgnoredWhileAPurchaseIsSaved) {
    Player player;
    // A third pack brings no achievement, whose dialog would take the key.
    restartWith(
        player,
        {{"coins", PACK_PRICE}, {"packs", {STARTING_PACK_ID, PACK_ID + 1}}, {"achievements", {TWO_PACKS_ACHIEVEMENT}}});
    openShop(player);
    openDetail(player);
    player.tapText(player.text("unlock"));
    // Pressed right after unlock; the purchase must still go on to the update.
    player.back();
    player.waitForScreen("UpdateScene");
    player.waitForScreen("ShopScene");
    goBackTo(player, "CreateGameScene");
}

TEST(Shop, APurchaseWithTheServerDownIsKeptAndPlayableAfterTheNextUpdate) {
    StandaloneServer server;
    Player player({.serverUrl = server.url()});
    restartWith(player, {{"coins", PACK_PRICE + 5}});
    openShop(player);
    // Stopped after the shop has opened, so that it is the purchase that meets the missing server.
    server.stop();
    openDetail(player);
    player.tapText(player.text("unlock"));
    player.waitFor(ofClass("ErrorDialog"));
    player.wait(2);
    EXPECT_EQ(player.screen(), "ShopScene");

    server.start();
    constexpr int MONTH_SECONDS = 31 * 24 * 3600;
    player.restart(MONTH_SECONDS);
    goToTitle(player);
    // 305 less the price of 300: the pack was paid for once, in spite of the error.
    EXPECT_EQ(player.record()["coins"], 5);
    goToPackChoice(player);
    playBoughtPack(player);
}

TEST(Shop, TheFirstUpdateKeepsWhatARoundPlayedOfflineLeftInTheStartingPack) {
    const Query startingPack = ofClass("ShopPackageRenderer").holding(withTexture("packIconStandart"));
    // Picks the questions that have a result, whether the answer was right or wrong.
    const std::string answered = "answerResult <> 0";
    Player player({.offline = true});
    playRound(player, "RRWTWW");
    player.waitForScreen("CreateGameScene", 60);
    openShop(player);
    // RRWTWW has two right answers out of six, which is 33 percent.
    const Query rate = withText(player.text("successRate") + " 33%").inside(startingPack);
    player.waitFor(rate);
    EXPECT_EQ(countStoredQuestions(player.dataDir(), answered), 6);

    player.options().offline = false;
    player.restart();
    player.tapText(player.text("skipLogin"));
    player.waitForScreen("UpdateScene");
    openShop(player);
    player.waitFor(rate);
    // The update must keep the results of all six questions, not only the rate shown.
    EXPECT_EQ(countStoredQuestions(player.dataDir(), answered), 6);
    player.expectTidy();
    player.shot("shop-after-first-update");
}

TEST(Shop, TheBulkOfferBuysEveryMissingPackInOrder) {
    constexpr int COINS = 100'000;
    Player player;
    restartWith(player, {{"coins", COINS}, {"packs", {STARTING_PACK_ID, PACK_ID + 1}}});
    openShop(player);
    // The view is taken before the purchase, because bought packs lose the price that is added up
    // here.
    const View view = player.look();
    int total = 0;
    for (const Node& price : view.all(withName("price")))
        total += std::stoi(*price.text);

    player.tap(YES.inside(ofClass("YesNoDialog")));
    player.waitForScreen("UpdateScene");
    player.waitForScreen("ShopScene");
    const auto packs = player.record()["packs"].get<std::vector<int>>();
    EXPECT_EQ(std::ssize(packs), view.count(ofClass("ShopPackageRenderer")));
    // The first two are the packs already held, 7 and 9. The bought ones follow from 8, so the
    // list is in order only from the third on.
    EXPECT_TRUE(std::is_sorted(packs.begin() + 2, packs.end()));
    EXPECT_EQ(player.record()["coins"], COINS - total);
    EXPECT_FALSE(player.sees(withName("price")));
}

TEST(Shop, ADeclinedBulkOfferNeverReturns) {
    Player player;
    restartWith(player, {{"coins", 100'000}});
    openShop(player);
    player.waitForText(player.text("bulkBuyOffer"));
    player.back();
    // The coins are still there after this restart, so only the earlier refusal can hold the offer
    // back.
    restartWith(player, json::object());
    openShop(player);
    EXPECT_FALSE(player.sees(ofClass("YesNoDialog")));
    EXPECT_EQ(player.record()["packs"], json({STARTING_PACK_ID}));
}

TEST(Shop, EveryTapBuysBombsWhileTheCoinsLast) {
    // Three taps on row 0 spend 300 coins on 15 bombs, so one tap costs 100 and brings 5. The last
    // case is one coin short of the 500 that row 2 costs, and must change nothing.
    const struct {
        int coins, row, taps, coinsLeft, bombsBought;
    } cases[] = {{300, 0, 3, 0, 15}, {250, 1, 1, 0, 20}, {500, 2, 1, 0, 50}, {499, 2, 1, 499, 0}};
    Player player;
    for (const auto& [coins, row, taps, coinsLeft, bombsBought] : cases) {
        // The cases share one Player, so coins and bombs are both set anew each time.
        restartWith(player, {{"coins", coins}, {"bombs", 0}});
        player.tapTexture("money_bag_icon.png");
        player.waitForScreen("CoinsScene");
        for (int tap = 0; tap < taps; ++tap)
            player.tap(ofClass("CoinGroupListItemRenderer").nth(row));
        player.wait(0.5);

        const View view = player.look();
        EXPECT_EQ(view.has(withText(player.text("notEnoughMoneyForBomb"))), bombsBought == 0);
        // The record and the counters on the screen are checked apart, as either could lag behind
        // the other.
        EXPECT_EQ(view.player["coins"], coinsLeft);
        EXPECT_EQ(view.player["bombs"], bombsBought);
        EXPECT_THAT(view.texts(ofClass("CoinsDisplay")), testing::ElementsAre(std::to_string(coinsLeft)));
        EXPECT_THAT(view.texts(ofClass("BombsDisplay")), testing::ElementsAre(std::to_string(bombsBought)));
    }
}

} // namespace
