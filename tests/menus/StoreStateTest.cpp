/*
 * Puts packs and coins into chosen states behind the menus' back and checks what the pack choice
 * and the shop then show. SetUp enters the game and fetches the packs; each test changes them or
 * the player through pointers and references into the running game, then opens a screen with show
 * and lets a second pass before looking.
 */
#include "core/LocalKey.h"
#include "db/IQuorvaneDatabase.h"
#include "flx/UserProxy.h"
#include "scene/CoinsScene.h"
#include "scene/CreateGameScene.h"
#include "scene/ShopScene.h"
#include "scene/TitleScene.h"
#include "tests/rig/GameRig.h"

// What the menus make of packs in states that a player cannot bring about quickly.
namespace quorvane {
namespace {

using namespace support;

const Query PROMPT = ofClass("YesNoDialog");

class StoreState : public GameRig {
protected:
    void SetUp() override {
        start();
        enterGame();
        game().settings().showPackageHelp = false;
        std::optional<std::vector<PackPtr>> answer;
        game().db().getAllPackages(into(answer));
        run(1);
        // The query answers during the run above; value() throws if it has not, which ends the
        // set-up there.
        packs = answer.value();
    }

    void openPackChoice() {
        game().show<CreateGameScene>();
        run(1);
    }

    void tapAndWait(const Query& query) {
        tap(query);
        run(1);
    }

    std::vector<PackPtr> packs;
};

TEST_F(StoreState, AnExhaustedStartingPackLeadsToTheShopOnce) {
    // One question is still unused here, so no prompt may come. The increment further down makes
    // useCount equal questionsCount, and that brings it.
    packs[0]->useCount = packs[0]->questionsCount - 1;
    openPackChoice();
    EXPECT_FALSE(look().has(PROMPT));
    tapAndWait(withTexture("arrow_back.png"));

    ++packs[0]->useCount;
    openPackChoice();
    tapAndWait(withTexture("ok_btn.png").inside(PROMPT));
    EXPECT_EQ(look().screen, "ShopScene");
    // The pack is as exhausted as before, but the prompt has had its one showing.
    openPackChoice();
    EXPECT_FALSE(look().has(PROMPT));
}

TEST_F(StoreState, APackWithoutAUsablePriceCannotBeBought) {
    packs[1]->price = std::numeric_limits<double>::quiet_NaN();
    packs[2]->price = -10;
    openPackChoice();
    tapAndWait(withTexture("buyMoreBtn.png"));
    // Rows 1 and 2 show the packs with the NaN and the negative price. Row 3 was left alone and
    // proves that the unlock text is found where a pack can be bought.
    for (const int row : {1, 2, 3}) {
        tapAndWait(ofClass("ShopPackageRenderer").nth(row));
        EXPECT_EQ(look().has(withText(Game::text("unlock"))), row == 3) << "row " << row;
        tapAndWait(withTexture("cross_btn.png").inside(ofClass("PackageDetailDialog")));
    }
}

// The shop keeps its rows while it is away, so a rate that comes meanwhile is shown at once, ready for the return.
TEST_F(StoreState, RatesThatArriveWhileTheShopIsAwayAreThereOnItsReturn) {
    openPackChoice();
    tap(withTexture("buyMoreBtn.png"));
    game().show<CoinsScene>();
    run(1);
    game().showScreen(ShopScene::NAME);
    run(1);
    shot("shop-back-from-coins");
    EXPECT_THAT(look().texts(ofClass("ShopPackageRenderer").nth(0)),
                testing::Contains(Game::text(LocalKey::SUCCESS_RATE) + " -%"));
}

TEST_F(StoreState, ABulkOfferLeftOpenCannotOverdrawTheCoins) {
    BrainUser& player = game().userProxy().currentUser();
    player.coins = 100'000;
    openPackChoice();
    tapAndWait(withTexture("buyMoreBtn.png"));
    ASSERT_TRUE(look().has(PROMPT));

    // A banner leads away from the question, and the coins are spent elsewhere.
    game().show<TitleScene>();
    run(1);
    player.coins = 1;
    openPackChoice();
    tapAndWait(withTexture("buyMoreBtn.png"));
    // The question was first asked when the player had 100,000 coins. Saying yes now must be
    // measured against the single coin left, so neither the coins nor the one owned pack may
    // change.
    tapAndWait(withTexture("ok_btn.png").inside(PROMPT));
    EXPECT_EQ(player.coins, 1);
    EXPECT_EQ(player.packs.size(), 1u);
    EXPECT_TRUE(look().has(ofClass("NotEnoughMoneyDialog")));
}

} // namespace
} // namespace quorvane
