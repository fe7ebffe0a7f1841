/*
 * Drives achievements through the running game, from a progress update to the grant, the dialog
 * and banner, sharing, the list of all achievements and the corrector's button in the profile.
 * `enter()` has to come first, and `announce` then reports progress and lets the dialog settle.
 * The checks read what is on the screen through queries, which are resolved again at each look, so
 * one query can serve several dialogs in turn.
 */
#include "core/AchievementService.h"
#include "core/Key.h"
#include "db/IQuorvaneDatabase.h"
#include "db/vo/QuestionVO.h"
#include "engine/motion/Tween.h"
#include "part/AchievementBadge.h"
#include "part/dialog/AchievementDialog.h"
#include "scene/AchievementScene.h"
#include "scene/CreateGameScene.h"
#include "scene/ProfileScene.h"
#include "tests/rig/GameRig.h"

using support::ofClass;
using support::withText;
using testing::ElementsAre;

namespace quorvane {
namespace {

const support::Query DIALOG = ofClass("AchievementDialog");
const support::Query BANNER = ofClass("AchievementAnnouncement");

class AchievementServiceTest : public GameRig {
protected:
    void enter() {
        start();
        enterGame();
    }

    // Gives null when the progress earns nothing new. Each dialog shown adds to `cancels` when it
    // is cancelled, so a test can tell closing it from leaving it another way.
    AchievementDialog* announce(const char* category, int progress) {
        AchievementDialog* dialog = achievements().updateProgress(category, progress);
        if (dialog)
            dialog->on(AchievementDialog::EVENT_CANCEL, *this, [this] { ++cancels; });
        run(0.6);
        return dialog;
    }

    static AchievementService& achievements() { return game().achievements(); }

    int cancels = 0;
};

TEST_F(AchievementServiceTest, OnlyTheHighestNewTierIsAnnouncedAndOnlyOnce) {
    enter();
    ASSERT_TRUE(announce(Key::correctQuestions, 125));
    shot("achievement-dialog");
    // A jump to 125 passes two tiers at once. Both are granted, but the single dialog and banner
    // are for the second.
    EXPECT_THAT(user().achievements, ElementsAre(31, 32));
    EXPECT_EQ(look().count(DIALOG), 1);
    EXPECT_TRUE(look().has(withText("100/500").inside(DIALOG)));
    EXPECT_THAT(look().texts(BANNER), ElementsAre(Game::text("correctQuestions2Title")));

    tap(support::withTexture(Key::cross_btn));
    EXPECT_FALSE(announce(Key::correctQuestions, 0));
    // The next tier starts at 500, so 499 is the highest count that must stay quiet. The call with
    // 0 shows that a lower count doesn't announce the earned tiers again.
    EXPECT_FALSE(announce(Key::correctQuestions, 499));
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(look().has(DIALOG));
}

TEST_F(AchievementServiceTest, ASilentCallGrantsAndMirrorsButShowsNothing) {
    enter();
    // The flag suppresses the dialog and the banner. The grant and the counter in the settings
    // must happen all the same.
    EXPECT_FALSE(achievements().incrementProperty(Key::numApprovedQuestions, true));
    EXPECT_TRUE(achievements().hasAchievement(61));
    EXPECT_EQ(game().settings().numApprovedQuestions, 1);
    EXPECT_FALSE(look().has(DIALOG) || look().has(BANNER));
}

TEST_F(AchievementServiceTest, TheDialogStaysAfterSharingAndLeadsToTheListWithoutACancel) {
    enter();
    announce(Key::openedPackages, 10);
    tap(withText(Game::text("fbShare")));
    run(1);
    shot("achievement-shared");
    EXPECT_TRUE(look().has(withText(Game::text("shareSuccessful"))));

    tap(withText(Game::text("showAllAchievements")));
    runUntil("AchievementScene");
    EXPECT_FALSE(look().has(DIALOG));
    // The dialog is gone, but it was left for the list and not cancelled, so its listener must not
    // have been called.
    EXPECT_EQ(cancels, 0);
    request({{"do", "key"}, {"name", "back"}});
    runUntil("TitleScene");
}

TEST_F(AchievementServiceTest, TheShareButtonKeepsItsPlaceWhenTheListMayNotBeOpened) {
    enter();
    const support::Query share = withText(Game::text("fbShare")).inside(DIALOG);
    announce(Key::openedPackages, 2);
    // Measured while the list button stands next to it, for comparison with the dialog in the
    // shop.
    const engine::Rect beside = look().find(share).box;
    tap(support::withTexture(Key::cross_btn));

    game().settings().showPackageHelp = false;
    game().show<CreateGameScene>();
    run(1);
    tap(support::withTexture("buyMoreBtn.png"));
    runUntil("ShopScene");
    // The count has to reach a further tier than the 2 above, or no second dialog would open.
    announce(Key::openedPackages, 5);
    shot("achievement-dialog-in-shop");
    EXPECT_FALSE(look().has(withText(Game::text("showAllAchievements"))));
    EXPECT_EQ(look().find(share).box, beside);
}

TEST_F(AchievementServiceTest, EveryRowOfTheListIsOpaqueSoonAfterItIsShownHoweverSlowItsFade) {
    enter();
    // The time scale is global, so the destructor restores it however the test ends. Otherwise the
    // tests after this one would run at a tenth of the speed.
    struct SlowMotion {
        SlowMotion() { engine::setGlobalTimeScale(0.1); }
        ~SlowMotion() { engine::setGlobalTimeScale(1); }
    } slowMotion;
    game().show<AchievementScene>();
    run(0.35 + 1.4);
    const support::Query row = ofClass("AchievementRenderer");
    // Proves that the fade really is still going on. Without this, the check 0.2 seconds later
    // could pass because the rows were opaque from the start.
    EXPECT_LT(look().all(row).back().alpha, 1);
    run(0.2);
    const std::vector<support::Node> rows = look().all(row);
    // Rows outside the visible part of the list count too, so none is left out of the opacity
    // check.
    EXPECT_EQ(rows.size(), achievements().getAllAchievements().size());
    for (const support::Node& shown : rows)
        EXPECT_EQ(shown.alpha, 1) << shown.index;
}

TEST_F(AchievementServiceTest, AFailedShareShowsAnErrorOverTheDialog) {
    // Set before `enter()`, so that the game starts without a connection.
    options.offline = true;
    enter();
    announce(Key::sixInRow, 1);
    tap(withText(Game::text("fbShare")));
    run(1);
    shot("achievement-share-failed");
    // A higher index means drawn later, so the error lies on top of the dialog, which stays open
    // beneath it.
    EXPECT_GT(look().find(ofClass("ErrorDialog")).index, look().find(DIALOG).index);
    EXPECT_FALSE(look().has(ofClass("WaitDialog")));
}

TEST_F(AchievementServiceTest, AMissingBeltIsStoodInFor) {
    enter();
    // The replacement keeps the tier number 4 and takes the belt of another category.
    EXPECT_EQ(AchievementBadge({.icon = "belt_unknown4.png"}).texture().name(), Key::belt_correctQuestions4);
}

TEST_F(AchievementServiceTest, GoodPlayInTheFirstFourPacksMakesACorrector) {
    enter();
    const int pack = user().packs.front();
    for (int level = 0; level < 5; ++level) {
        const auto answer = [level](const QuestionPtr& question) {
            // The question of level 0 is answered wrongly and the other four correctly, so good
            // play doesn't have to be perfect.
            game().db().setQuestionResult(question, level == 0 ? -1 : 1);
        };
        game().db().getRandomQuestionFromPack(level, pack, {*this, answer});
        // Gives the database time to deliver the question, so that its result is stored before the
        // next level is asked for.
        run(0.5);
    }
    user().authType = kits::AuthType::Email;
    const int unplayedPack = 999;
    // The one played pack fills the first four places. The unplayed pack comes fifth and would
    // spoil the result if more than four were judged.
    user().packs = {pack, pack, pack, pack, unplayedPack};

    // Both rounds share one user, so the count just below the limit of 300 has to come first.
    for (const auto& [correctAnswers, corrector] : {std::pair{299, false}, {300, true}}) {
        // Granted silently, so that no achievement dialog covers the profile.
        achievements().updateProgress(Key::correctQuestions, correctAnswers, true);
        game().show<ProfileScene>();
        run(1);
        EXPECT_EQ(look().has(withText(Game::text("correction"))), corrector);
        // Leaving the profile makes the next round build it again with the new count.
        game().showScreen("TitleScene");
    }
}

} // namespace
} // namespace quorvane
