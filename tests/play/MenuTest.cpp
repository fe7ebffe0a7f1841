/*
 * Tests the title menu, the about screen and the pack choice through taps on a running game. The
 * fixture gives each test a Player of its own and brings it to the title menu. Results are read
 * from the screen, from the preferences file and from the player's data folder, so a test also
 * sees what the game has stored.
 */
#include "engine/runtime/Files.h"
#include "tests/play/MenuSteps.h"

#include <filesystem>

using namespace menus;
using namespace support;

namespace {

const Query TICK = withTexture("checkBoxChecked.png");

class Menu : public testing::Test {
protected:
    void SetUp() override { goToTitle(player); }

    // The place is given as fractions of the stage, so the same call fits each size: 0.95 across a
    // stage 540 wide is x = 513.
    void tapCorner(double across, double down, int times) {
        const engine::Rect stage = player.look().stage;
        for (int i = 0; i < times; ++i)
            player.tapAt({across * stage.width, down * stage.height});
    }

    void openAbout() {
        player.tapText("?");
        player.waitForScreen("AboutScene");
    }

    // The file is read anew at each call, so a change that the game has just stored is seen.
    nlohmann::json settings() {
        return nlohmann::json::parse(engine::readFile(player.dataDir() / "QuorvanePrefs.json").value());
    }

    Player player;
};

TEST_F(Menu, TheButtonsStandInPlaceOnALaterVisitAndBackEndsTheGame) {
    player.tapTexture("fb_small2.png");
    EXPECT_EQ(player.look().openedUrl, "https://social.example.com/quorvane.cz");

    player.tapTexture("money_bag_icon.png");
    player.waitForScreen("CoinsScene");
    player.back();
    // This look comes before the wait for the title screen, so the button must stand in its place
    // as soon as the player is back.
    const View view = player.look();
    EXPECT_NEAR(view.find(withText("?")).box.center().y, 0.92 * view.stage.height, 15);

    player.waitForScreen("TitleScene");
    player.back();
    EXPECT_FALSE(player.isRunning());
}

TEST_F(Menu, SixCornerTapsInARowStartTheDemonstration) {
    tapCorner(0.95, 0.04, 5);
    // The tap at 0.9 lies outside the corner and breaks the row. Ten corner taps have been made
    // after the next line, but the longest row is five; the one after that makes six.
    tapCorner(0.9, 0.04, 1);
    tapCorner(0.95, 0.04, 5);
    EXPECT_EQ(player.screen(), "TitleScene");
    tapCorner(0.95, 0.04, 1);
    player.waitForScreen("GameScene");
    waitForQuestion(player);
    EXPECT_EQ(player.look().count(ofClass("AnswerButton")), 4);
}

TEST_F(Menu, OneSwitchGovernsEveryHint) {
    for (const bool shown : {false, true}) {
        openAbout();
        // A tick means that hints are on. The first pass expects it and switches it off, the
        // second expects none and switches it on again, and each time all the keys must follow.
        EXPECT_NE(player.sees(TICK), shown);
        player.tapClass("CheckBox");
        goBackTo(player, "TitleScene");
        for (const char* key : {"h", "b2", "minigame_maze", "minigame_catch_brain", "match_same", "cross_road"})
            EXPECT_EQ(settings()[key], shown) << key;
    }
}

TEST_F(Menu, ThePackChoiceHintsEndWhenThePlayerFollowsTheSecondToTheShop) {
    const Query hint = withTexture("profesor.png").inside(ofClass("HelpHint"));
    player.tapText(player.text("newGame"));
    player.waitFor(hint);
    // A tap beside the hint closes the first one, and the second then points to the shop.
    player.tapAt({1, 1});
    player.waitForText(player.text("hintCreateGameBuyMore"));
    player.tapTexture("buyMoreBtn.png");
    player.waitForScreen("ShopScene");
    EXPECT_FALSE(player.sees(hint));
    EXPECT_EQ(settings()["b2"], false);

    goBackTo(player, "CreateGameScene");
    // A hint may come with a delay, so its absence counts only after a pause.
    player.wait(2);
    EXPECT_FALSE(player.sees(hint));
}

TEST_F(Menu, TwentyOneCornerTapsInARowCopyTheDatabase) {
    openAbout();
    tapCorner(0.99, 0.01, 20);
    // One tap in the opposite corner starts the count again: 20 and 20 taps do nothing, and the
    // next one completes 21 in a row.
    tapCorner(0.01, 0.99, 1);
    tapCorner(0.99, 0.01, 20);
    player.wait(1);
    EXPECT_EQ(player.screen(), "AboutScene");

    tapCorner(0.99, 0.01, 1);
    player.waitForScreen("TitleScene");
    const std::filesystem::directory_iterator files(player.dataDir() / "home");
    EXPECT_THAT(files->path().filename().string(), testing::MatchesRegex("db_dump_[0-9]+\\.db"));
}

TEST_F(Menu, ACopyThatFailsSaysWhyAndTheScreenStays) {
    std::filesystem::remove_all(player.dataDir() / "home");
    // A plain file takes the folder's place, so no copy can be created below it. The last check
    // shows that the failed attempt left this file as it was.
    engine::writeFileAtomically(player.dataDir() / "home", "no folder");
    openAbout();
    tapCorner(0.99, 0.01, 21);
    player.waitFor(withTextContaining("db_dump_").inside(ofClass("ErrorDialog")));
    player.wait(1);
    player.shot("about-dump-failed");
    player.expectTidy();

    player.tap(withTexture("ok_btn.png").inside(ofClass("ErrorDialog")));
    player.waitUntilGone(ofClass("ErrorDialog"));
    player.wait(1);
    EXPECT_EQ(player.screen(), "AboutScene");
    EXPECT_EQ(engine::readFile(player.dataDir() / "home"), "no folder");
}

TEST_F(Menu, TheWipeFetchesThePacksAgain) {
    openAbout();
    tapCorner(0.01, 0.99, 21);
    player.waitForScreen("UpdateScene");
    player.waitForScreen("TitleScene");
    // A round needs questions, so playing one shows that the packs are back after the wipe.
    playRound(player, "R");
}

TEST_F(Menu, OnlyOwnPacksTakeATickAndPlayNeedsOne) {
    goToPackChoice(player);
    EXPECT_EQ(player.look().count(ofClass("PlayerPackageRenderPart")), 10);
    const engine::Point own = player.find(tile("Standart")).box.center();
    const engine::Point locked = player.find(withTexture("checkBoxLocked.png").nth(0)).box.center();

    // Neither a drag that starts on the own pack nor a tap on a locked box may change the ticks,
    // so one is left.
    player.drag(own, {locked.x, own.y});
    player.tapAt(locked);
    EXPECT_EQ(player.look().count(TICK), 1);

    // This takes the last tick away, and the play button then leads nowhere. The empty choice must
    // also outlast a visit to the title menu.
    player.tapAt(own);
    player.tapText(player.text("createGamePlay"));
    EXPECT_EQ(player.screen(), "CreateGameScene");

    goBackTo(player, "TitleScene");
    player.tapText(player.text("newGame"));
    player.wait(2);
    EXPECT_FALSE(player.sees(ofClass("HelpHint")));
    EXPECT_FALSE(player.sees(TICK));

    player.tapAt(own);
    player.tapText(player.text("createGamePlay"));
    player.waitForScreen("CreateGameLoadScene");
}

} // namespace
