/*
 * Opens the achievement list from the profile in three editions and checks its rows against a
 * prepared record. Each pass starts a new offline player, so the expected texts come from that
 * edition's own translations.
 */
#include "tests/play/ProfileVisit.h"

namespace support {
namespace {

using testing::ElementsAre;

const Query ROW = ofClass("AchievementRenderer");

TEST(Achievements, TheListShowsEachCategorysTierAndTheWayToTheNext) {
    for (const char* edition : {"cs_CZ", "de_DE", "pl"}) {
        SCOPED_TRACE(edition);
        // The progress entries return as counters: "1p1" is the 1 of "1/2" in row 0, and "3p125"
        // the 125 of "125/500" in row 2.
        Player player({.edition = edition,
                       .offline = true,
                       .record = {{"achievements", {21, 22, 23, 24, 25, 31, 32}},
                                  {"achievementProgresses", {"10p40", "1p1", "3p125"}}}});
        goToProfile(player);
        player.tapTexture("belt_sixInRow5.png");
        player.waitFor(ROW);
        player.wait(0.3);
        const std::vector<Node> rows = player.look().all(ROW);
        // Looked at after 0.3 s, while the rows are still fading in from the top; the full second
        // below lets them finish before the texts are read.
        EXPECT_GT(rows.front().alpha, rows.back().alpha);
        player.wait(1);

        const View view = player.look();
        const auto text = [&](const std::string& key) { return player.text(key); };
        const std::string next = text("nextAchievement");
        ASSERT_EQ(view.count(ROW), 10);
        EXPECT_THAT(view.texts(ROW.nth(0)),
                    ElementsAre(next, "1/2", text("openedPackages1Title"), text("openedPackages1")));
        EXPECT_TRUE(view.has(withTexture("checkBoxLocked.png").inside(ROW.nth(0))));
        // This row has neither the heading for a next tier nor a counter, just its title and
        // description.
        EXPECT_THAT(view.texts(ROW.nth(1)), ElementsAre(text("sixInRow5Title"), text("sixInRow5")));
        EXPECT_THAT(view.texts(ROW.nth(2)),
                    ElementsAre(next, "125/500", text("correctQuestions2Title"), text("correctQuestions2")));
        player.shot(std::string("achievements-") + edition);
        player.scrollTo(withText("0/4"));
        player.shot(std::string("achievements-end-") + edition);
        player.expectTidy();
        player.back();
        player.waitForScreen("ProfileScene");
    }
}

} // namespace
} // namespace support
