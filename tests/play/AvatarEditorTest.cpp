/*
 * Drives the avatar editor and its dialog of premium sets, comparing the drawn outfit with the
 * stored record. Tests start at the profile, go into the editor, and from there either shift
 * single parts or browse whole sets. The outfit on screen and avatarConfig in the record are
 * separate: changes show at once but are stored only when the player leaves for the profile with a
 * valid name. Buying a set, in contrast, changes coins and premiumAvatars straight away.
 */
#include "tests/play/ProfileVisit.h"

namespace support {
namespace {

using nlohmann::json;
using testing::ElementsAre;

// The order matters twice: it is the order of the arrow pairs on screen, which shift relies on,
// and that of the numbers in avatarConfig.
enum Part { BODY, BEARD, HAT, GOGGLES };

const Query EDITOR = ofClass("ProfilePicEditorScene");
const Query PREMIUM = ofClass("PremiumClothesDialog");

void goToEditor(Player& player) {
    goToProfile(player);
    player.tapClass("PressZone");
    player.waitForScreen("ProfilePicEditorScene");
}

void shift(Player& player, Part part, const std::string& side) {
    player.tap(withName(side).inside(ofClass("ArrowPair").nth(part)));
    player.wait(0.3);
}

void openPremiumSets(Player& player) {
    player.tapText(engine::unicode::toUpper(player.text("buyPremiumClothes")));
    player.wait(0.6);
}

void browse(Player& player, const std::string& side) {
    player.tap(withName(side).inside(PREMIUM));
    player.wait(0.4);
}

TEST(AvatarEditor, NameAndOutfitAreKeptOnLeavingAndAfterARestart) {
    Player player;
    goToEditor(player);
    EXPECT_THAT(outfit(player, EDITOR), ElementsAre("av_base", "av_body_1", "av_beard_1"));
    // Parts go round in both directions. Left from no goggles gives the fifth pair, left from body
    // 1 gives body 7, and right from no hat gives hat 1.
    shift(player, GOGGLES, "L");
    shift(player, HAT, "R");
    shift(player, BODY, "L");
    EXPECT_THAT(outfit(player, EDITOR), ElementsAre("av_base", "av_body_7", "av_beard_1", "av_gog_5", "av_hat_1"));
    const View view = player.look();
    for (const Node& arrow : view.all(withName("L").inside(ofClass("ArrowPair"))))
        EXPECT_NEAR(arrow.box.x, 0, 1);
    for (const Node& arrow : view.all(withName("R").inside(ofClass("ArrowPair"))))
        EXPECT_NEAR(arrow.box.right(), view.stage.width, 1);
    player.shot("editor");
    player.expectTidy();

    // One letter is too short a name, so going back shows a message instead of leaving, and the
    // outfit changed above stays unstored.
    player.fill(ofClass("TextInput"), "ž");
    player.back();
    player.waitForText(player.text("invalidName"));
    player.wait(0.6);
    player.shot("editor-invalid-name");
    EXPECT_EQ(player.record()["avatarConfig"], json::array());
    // This one dismisses the message; the editor is still open for the next name.
    player.back();

    player.fill(ofClass("TextInput"), "příliš žluťoučký kůň úpěl");
    player.back();
    player.waitForScreen("ProfileScene");
    player.restart();
    goToProfile(player);
    // The 25 characters typed are cut to 22 and shown in capitals. The cut counts letters, not
    // bytes, or the accents would shorten it further.
    EXPECT_TRUE(player.sees(withText("PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ Ú")));
    // Body and beard count from 0, so body 7 is 6 and beard 1 is 0. For hat and goggles 0 means
    // none, so hat 1 is 1 and goggles 5 is 5.
    EXPECT_EQ(player.record()["avatarConfig"], json({6, 0, 1, 5}));
    player.shot("profile-long-name");
    player.expectTidy();
}

TEST(AvatarEditor, AnUnknownItemIsLeftOutAndCanBeShiftedAway) {
    // 99 and -1 match no body or beard, and the fourth number is absent. Only the hat is drawn,
    // and shifting left from the unknown body lands on the last one, 7.
    Player player({.record = {{"avatarConfig", {99, -1, 2}}}});
    goToEditor(player);
    EXPECT_THAT(outfit(player, EDITOR), ElementsAre("av_base", "av_hat_2"));
    shift(player, BODY, "L");
    EXPECT_THAT(outfit(player, EDITOR), testing::Contains("av_body_7"));
}

TEST(PremiumSets, BrowsingGoesRoundAndAnOwnedSetIsNotForSale) {
    Player player({.record = {{"premiumAvatars", {3}}}});
    goToEditor(player);
    openPremiumSets(player);
    const std::string unlock = player.text("unlock");
    // One entry per set in browsing order. The third is empty because the record owns set 3, which
    // shows a tick in place of price and button.
    const std::vector<std::string> offers[] = {{"200", unlock}, {"300", unlock}, {}, {"200", unlock}, {"500", unlock}};
    for (int set = 1; const auto& offer : offers) {
        EXPECT_EQ(player.look().texts(PREMIUM), offer) << "set " << set;
        EXPECT_EQ(player.sees(withTexture("checkBoxChecked.png")), offer.empty());
        player.shot("premium-" + std::to_string(set++));
        player.expectTidy();
        browse(player, "R");
    }
    // Five steps right through five sets end on the first again, so this is the outfit of set 1.
    EXPECT_THAT(outfit(player, PREMIUM), ElementsAre("av_base", "av_body_10", "av_beard_3", "av_hat_11", "av_gog_6"));
}

TEST(PremiumSets, ExactlyEnoughCoinsBuyASetAndUnlockItsItems) {
    Player player({.record = {{"coins", 500}}});
    goToEditor(player);
    openPremiumSets(player);
    // Left from the first set goes round to the fifth, which costs exactly the 500 coins.
    browse(player, "L");
    player.tapText(player.text("unlock"));
    player.wait(0.8);
    player.shot("premium-bought");
    EXPECT_THAT(outfit(player, EDITOR), ElementsAre("av_base", "av_body_8", "av_beard_8", "av_hat_7"));
    EXPECT_EQ(player.record()["avatarConfig"], json::array());

    // Away and back again: the bought beard must now be among those the arrows reach.
    shift(player, BEARD, "R");
    shift(player, BEARD, "L");
    player.back();
    player.restart();
    goToTitle(player);
    EXPECT_EQ(player.record()["coins"], 0);
    EXPECT_EQ(player.record()["premiumAvatars"], json({5}));
    // Body 8 and beard 8 are stored as 7, hat 7 as 7, and the missing goggles as 0.
    EXPECT_EQ(player.record()["avatarConfig"], json({7, 7, 7, 0}));
}

TEST(PremiumSets, ADoubleTapPaysOnce) {
    Player player({.record = {{"coins", 1000}}});
    goToEditor(player);
    openPremiumSets(player);
    // The position is taken before the first tap, since the button may be gone by the second. Set
    // 1 costs 200, so paying twice would leave 600 instead of 800.
    const engine::Point unlock = player.find(withText(player.text("unlock"))).box.center();
    player.tapAt(unlock);
    player.tapAt(unlock);
    EXPECT_EQ(player.record()["coins"], 800);
    EXPECT_EQ(player.record()["premiumAvatars"], json({1}));
}

TEST(PremiumSets, OneCoinShortChangesNothingAndOffersTheCoinsScreen) {
    Player player({.record = {{"coins", 199}}});
    goToEditor(player);
    // Taken before the hat is shifted, so the comparison at the end also shows that a trip to the
    // coins screen does not store the outfit.
    const json before = player.record();
    shift(player, HAT, "R");
    openPremiumSets(player);
    const Query shortfall = ofClass("NotEnoughMoneyDialog");
    player.tapText(player.text("unlock"));
    player.wait(0.6);
    player.shot("premium-short");
    player.tap(withTexture("cross_btn.png").inside(shortfall));
    // The dialog has to be gone before the next tap, or it could still lie over the unlock button.
    player.waitUntilGone(shortfall);

    player.tapText(player.text("unlock"));
    player.tap(withTexture("ok_btn.png").inside(shortfall));
    player.waitForScreen("CoinsScene");
    dismissHints(player);
    player.back();
    player.waitForScreen("ProfilePicEditorScene");
    EXPECT_EQ(player.record(), before);
}

} // namespace
} // namespace support
