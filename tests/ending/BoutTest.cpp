/*
 * Checks two pieces of the game's ending: the points and coins of a comparison, and how dragging a
 * finger becomes a time scale or a tap. Both work on plain numbers, so no game has to run.
 */
#include "game/Bout.h"

#include "scene/ending/TimeDrag.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// An answer of 0 is the right one. A win pays 3 coins and a tie 1, or 4 if both players have all
// six right, and each question that only the player knew adds one: the clean win gives 6 + 3 = 9.
// Missing answers count as wrong, and surplus ones are ignored.
TEST(Bout, AComparisonPaysForQuestionsOnlyThePlayerKnewAndForTheResult) {
    const struct {
        const char* what;
        std::vector<int> player;
        std::vector<int> opponent;
        // Expected from incorrectNum(), which gives the opponent's right answers.
        int opponentPoints;
        int coins;
    } cases[] = {
        {"a clean win", {0, 0, 0, 0, 0, 0}, {1, 2, 3, -1, 1, 2}, 0, 9},
        {"a perfect tie", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 6, 4},
        {"a tie on different questions", {0, 0, 0, 1, 1, 1}, {1, 1, 1, 0, 0, 0}, 3, 4},
        {"a tie without a point", {1, 1, 1, 1, 1, -1}, {2, 2, 2, 2, 2, 2}, 0, 1},
        {"a loss with one question of its own", {0, 0, 1, 1, 1, 1}, {1, 0, 0, 0, 0, 1}, 4, 1},
        {"a plain loss", {0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1}, 4, 0},
        {"a peer's short list", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 5, 4},
        {"a peer's nonsense", {0, 0, 0, 1, 1, 1}, {99, -10, 0, 4, 1, 1, 0, 0}, 1, 5},
    };
    for (const auto& [what, player, opponent, opponentPoints, coins] : cases) {
        const Bout bout(player, opponent);
        EXPECT_EQ(bout.incorrectNum(), opponentPoints) << what;
        EXPECT_EQ(bout.coins(), coins) << what;
    }
}

TEST(TimeDrag, DistanceAndSpeedSetTheTimeScaleWithinItsLimits) {
    TimeDrag drag;
    drag.begin(0.75, 0);
    EXPECT_NEAR(drag.move(0.5, 0.5), 1, 1e-9);
    EXPECT_EQ(drag.move(0.5, 0.1), 10);
    EXPECT_EQ(drag.move(0.1, 0.9), -1.8);

    // From here on no move may give a negative scale, as the one before did with -1.8.
    drag.blockReverse();
    EXPECT_EQ(drag.move(0.9, 1), 0.05);
    EXPECT_EQ(drag.move(1, 0), 6);
}

TEST(TimeDrag, OnlyAShortTouchThatIsNoFlickToTheLeftIsATap) {
    TimeDrag drag;
    // Each end() below is measured from this one touch at 0.5. A lift 0.15 to the left is a flick,
    // while 0.45 to the right is still a tap, and 0.3 seconds is too long.
    drag.begin(0.5, 10);
    EXPECT_TRUE(drag.end(0.45, 10.2));
    EXPECT_TRUE(drag.end(0.95, 10.2));
    EXPECT_FALSE(drag.end(0.35, 10.2));
    EXPECT_FALSE(drag.end(0.5, 10.3));
}

} // namespace
} // namespace quorvane
