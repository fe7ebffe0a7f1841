/*
 * Tests the minigames as part of a round: their stars, coins and records, the layout of their
 * pictures and the way out by escape. callHelp finds a round that offers the wanted game, then a
 * scripted player or the test's own touches act in it. Many of the tests end by checking that the
 * round goes on, with one answer fewer for each star. Coins are checked against the player's
 * record, not against a number on the screen.
 */
#include "tests/play/MiniGamePlayers.h"
#include "tests/support/Round.h"

using namespace support;
using engine::Point;
using engine::Rect;
using testing::ElementsAre;

namespace minigames {
namespace {

const Query BRAIN = withTexture("maze_rider.png");

/// Waits for the stars to come to rest, and counts those that are not faint.
int starsShown(Player& player) {
    player.wait(2.1);
    const std::vector<Node> stars = player.look().all(withTexture("starYellow.png").inside(END_DIALOG));
    // Stars that were not earned are drawn faint, so full opacity marks the earned ones.
    return static_cast<int>(std::ranges::count(stars, 1.0, &Node::alpha));
}

/// Nothing is left of the minigame, each star has removed an answer, and the question can be answered.
void expectRoundGoesOn(Player& player, const Kind& kind, int stars) {
    player.wait(3.5);
    const View view = player.look();
    for (const std::string& gone : {kind.className, std::string("MinigameEndDialog"), std::string("PauseDialog")})
        EXPECT_FALSE(view.has(ofClass(gone))) << gone;
    // A question starts with four answers: one star leaves three, three stars leave one.
    EXPECT_EQ(view.count(ofClass("AnswerButton")), 4 - stars);
    answerQuestion(player, 0);
    player.expectTidy();
}

// Leaving by escape is worth one star. The game must be gone at once, while the round has a few
// seconds to come back.
void skip(Player& player, const Kind& kind) {
    player.key("escape");
    EXPECT_FALSE(player.sees(ofClass(kind.className)));
    expectRoundGoesOn(player, kind, 1);
}

/// Matches tiles, in as many rounds as it takes, until a coin lies on a card.
void playMatchSameUntilACoinShows(Player& player, const Query& coin) {
    while (!player.sees(coin)) {
        // Without cards no game is running, either because none was started or because the last
        // one ended without a coin, so a new one is called.
        if (!player.sees(ofClass("MatchCard")))
            callHelp(player, {&MATCH_SAME});
        else
            player.tapAt(upperTile(player.look(), true));
        player.wait(1.5);
    }
}

// The record holds what was really credited, even while a coin is still flying across the screen.
int coins(Player& player) {
    return player.record().at("coins");
}

class MiniGamesAtSize : public testing::TestWithParam<const char*> {};

TEST_P(MiniGamesAtSize, ThreeStarsInEachGameEarnTheAchievement) {
    Player player({.size = GetParam()});
    // A game leaves the set when it has earned three stars. With fewer it stays and comes up again
    // in a later round, so the test does not depend on each first try being perfect.
    for (std::set<const Kind*> left{&MAZE, &CATCHER, &MATCH_SAME, &CROSS_ROAD}; !left.empty();) {
        const Kind& kind = callHelp(player, left);
        SCOPED_TRACE(kind.className);
        kind.play(player);
        const int stars = starsShown(player);
        player.shot(kind.className + "-end");
        player.expectTidy();
        if (stars == 3)
            left.erase(&kind);
        // Comparing the two catches both an achievement that comes too early and one that is
        // missing after the last game.
        ASSERT_EQ(player.sees(withText(player.text("wonAllMinigames1Title"))), left.empty());
        if (!left.empty()) {
            player.tap(withTexture("arrow_next.png").inside(END_DIALOG));
            expectRoundGoesOn(player, kind, stars);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, MiniGamesAtSize, testing::Values("540x960", "1080x1920"));

TEST(MiniGames, WrongTilesCostTimeAndASlowerGameIsNoRecord) {
    Player player;
    const Query record = withText(player.text("newMinigameHighscore"));
    callHelp(player, {&MATCH_SAME}).play(player);
    EXPECT_TRUE(player.sees(record));

    callHelp(player, {&MATCH_SAME});
    for (int round = 1; round <= 5; ++round) {
        player.waitForText(std::to_string(round) + "/5");
        player.wait(1);
        const View view = player.look();
        // In the first round this is the right tile, tapped twice. In the other four a wrong tile
        // comes first, so just one round counts as correct.
        player.tapAt(upperTile(view, round == 1));
        player.tapAt(upperTile(view, true));
    }
    player.waitFor(END_DIALOG);
    EXPECT_EQ(starsShown(player), 2);
    // The exact list of texts also shows that there is no line about a record after the slower
    // game.
    EXPECT_THAT(player.look().texts(END_DIALOG), ElementsAre(testing::EndsWith("s"), player.text("correct") + ": 1"));
    skip(player, MATCH_SAME);
}

TEST(MiniGames, EscapeWorksWhileTheMazeIsDrawn) {
    Player player;
    callHelp(player, {&MAZE});
    // The brain appears when the maze is complete, so its absence shows that escape is pressed
    // during the drawing.
    EXPECT_FALSE(player.sees(BRAIN));
    skip(player, MAZE);
}

class MazeAtSize : public testing::TestWithParam<const char*> {};

TEST_P(MazeAtSize, TheBrainStartsWhollyOnTheStageInTheMiddleOfTheFirstNode) {
    Player player({.size = GetParam()});
    callHelp(player, {&MAZE});
    const Rect brain = player.waitFor(BRAIN).box;
    const View view = player.look();
    // The first node's square is the top-left corner of the paths.
    Point corner{view.stage.right(), view.stage.bottom()};
    for (const char* texture : {"maze_wall_hor.png", "maze_wall_ver.png"})
        for (const Node& path : view.all(withTexture(texture)))
            corner = {std::min(corner.x, path.box.x), std::min(corner.y, path.box.y)};
    const Point middle = nodeSquareAt(view, corner).center();
    EXPECT_NEAR(brain.center().x, middle.x, 1);
    EXPECT_NEAR(brain.center().y, middle.y, 1);
    EXPECT_GE(brain.x, view.stage.x);
    EXPECT_GE(brain.y, view.stage.y);
    EXPECT_LE(brain.right(), view.stage.right());
    EXPECT_LE(brain.bottom(), view.stage.bottom());
    player.shot(std::string("maze-start-") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(, MazeAtSize, testing::Values("320x480", "480x800", "540x960", "720x1280", "1080x1920"));

TEST(MiniGames, TheMazesCoinIsCreditedOnce) {
    Player player;
    const Query coin = withTexture("coin.png").inside(ofClass("MazeGame"));
    // The way to a coin may lead over the finish, which ends the game first.
    for (bool isTaken = false; !isTaken;) {
        callHelp(player, {&MAZE});
        const Point start = player.waitFor(BRAIN).box.center();
        // Not each maze has a coin. This one is left as it is, since callHelp restarts the game
        // for the next.
        if (!player.sees(coin))
            continue;
        const int before = coins(player);
        const View view = player.look();
        const Rect box = view.find(coin).box;
        const Point place = nodeSquareAt(view, {box.x, box.y}).center();
        // The brain goes to the coin, back to the start and to the coin's place again, so a coin
        // credited at each visit would show up as two.
        for (const Point goal : {place, start, place})
            walkMazeTo(player, goal);
        isTaken = !player.sees(coin);
        player.wait(2);
        // A taken coin adds one. If the game ended at the finish first, the coin is still there,
        // the number must be unchanged and another maze is tried.
        EXPECT_EQ(coins(player), before + isTaken);
    }
}

TEST(MiniGames, TilesStandOnTheCardsMiddleLineAndTheCoinLiesAcrossIt) {
    Player player;
    const Query coin = withTexture("coin_huge.png");
    playMatchSameUntilACoinShows(player, coin);
    const View view = player.look();
    for (const Node& card : view.all(withTexture("matchsame_skin9.png"))) {
        SCOPED_TRACE(card.box.y);
        // Each slot is a third of the card, and its item ends at the slot's end or a picture's width before it.
        const auto isAtASlotsEnd = [&card](double x) {
            // The distance from the card's left edge is measured in thirds of the card, so slot
            // ends are whole numbers. On a card at x = 30 that is 300 wide, x = 230 gives 2.
            const double thirds = 3 * (x - card.box.x) / card.box.width;
            return std::abs(thirds - std::round(thirds)) < 0.01;
        };
        std::vector<Node> tiles;
        std::vector<Node> coins;
        for (const Node& item : view.all(ofClass("Image").inside(ofClass("MatchCard"))))
            if (card.box.contains(item.box.center()))
                (item.texture == "coin_huge.png" ? coins : tiles).push_back(item);
        ASSERT_EQ(tiles.size() + coins.size(), 3u);
        for (const Node& tile : tiles) {
            // A tile stands on the middle line with its lower edge, while a coin has its own
            // middle on that line.
            EXPECT_NEAR(tile.box.bottom(), card.box.center().y, 0.5) << tile.texture;
            EXPECT_TRUE(isAtASlotsEnd(tile.box.center().x + tile.box.width)) << tile.box.x;
        }
        // Across, the coin's middle is where a tile's would be.
        for (const Node& coinNode : coins) {
            EXPECT_NEAR(coinNode.box.center().y, card.box.center().y, 0.5);
            // The coin's picture has a size of its own, so the check uses the width of a tile to
            // find the same place in the slot.
            EXPECT_TRUE(isAtASlotsEnd(coinNode.box.center().x + tiles.front().box.width)) << coinNode.box.x;
        }
    }
    player.shot("match-same-coin");
}

TEST(MiniGames, EscapeDuringACoinsFlightKeepsTheCoin) {
    Player player;
    const Query coin = withTexture("coin_huge.png");
    playMatchSameUntilACoinShows(player, coin);
    const int before = coins(player);
    const View view = player.look();
    // A wrong tile does not finish the round, so the coin is still on its card for the taps that
    // follow.
    player.tapAt(upperTile(view, false));
    // The second tap hits the place where the coin lay and must not credit it again.
    for (int tap = 0; tap < 2; ++tap)
        player.tapAt(view.find(coin).box.center());
    skip(player, MATCH_SAME);
    EXPECT_EQ(coins(player), before + 1);
    EXPECT_FALSE(player.sees(coin));
}

TEST(MiniGames, ACatcherArrowStaysHeldWhenTheFingerSlidesOff) {
    Player player;
    callHelp(player, {&CATCHER});
    const View view = player.look();
    player.touch("press", Arrows(view).left);
    // The finger leaves the arrow without being lifted. The tank must still run to the left edge,
    // and going back must not stop it either.
    player.touch("move", view.stage.center());
    player.back();
    player.wait(2);
    player.shot("catcher");
    EXPECT_LT(player.find(withTexture("catcher_container3.png")).box.x, 0.01 * view.stage.width);

    player.key("escape");
    // The finger is lifted only after the game has gone, and this late release must not disturb
    // the round.
    player.touch("release", view.stage.center());
    expectRoundGoesOn(player, CATCHER, 1);
}

TEST(MiniGames, EachCrossRoadCoinIsAPictureOfItsOwnOnTopOfWhatCameBefore) {
    Player player;
    const Query coin = withTexture("coin.png").inside(ofClass("CrossRoadGame"));
    do
        callHelp(player, {&CROSS_ROAD});
    while (!player.sees(coin));
    // A higher index means that a picture was added later and lies on top.
    const auto isAboveTheBrain = [&coin](const View& view) { return view.find(coin).index > view.find(BRAIN).index; };
    EXPECT_FALSE(isAboveTheBrain(player.look())) << "The first cars' coin comes before the brain";

    // The brain waits at the start, where no car reaches it, until that coin has gone by and another is offered.
    player.waitUntil(
        "a coin offered in play",
        [&](const View& view) {
            // This is checked at each look during the wait, so two coins at once are noticed even
            // if they are there just briefly.
            EXPECT_LE(view.count(coin), 1);
            return view.has(coin) && isAboveTheBrain(view);
        },
        60);
    skip(player, CROSS_ROAD);
}

TEST(MiniGames, AHeldArrowRepeatsUntilACarSendsTheBrainBack) {
    Player player;
    callHelp(player, {&CROSS_ROAD});
    const Arrows arrows(player.look());
    player.tapAt(arrows.up);
    player.wait(0.6);
    const engine::Rect start = player.find(BRAIN).box;

    // The arrow is held by a touch with a number of its own, so the taps on the other arrow can
    // happen meanwhile.
    player.touch("press", arrows.left, 1);
    player.wait(0.7);
    EXPECT_NEAR(player.find(BRAIN).box.x, start.x - start.width, 1) << "three thirds of a cell";
    player.shot("cross-road");

    player.tapAt(arrows.up);
    // A hit shows as a brain that fades or is gone. The tap that follows falls into that moment
    // and must not move the brain.
    player.waitUntil("a car to hit", [](const View& view) { return !view.has(BRAIN) || view.find(BRAIN).alpha < 1; });
    player.tapAt(arrows.up);
    player.wait(1);
    // The left arrow is still held here, yet the brain must be back at exactly the place it had
    // before.
    EXPECT_EQ(player.find(BRAIN).box, start);
    player.touch("release", arrows.left, 1);
    skip(player, CROSS_ROAD);
}

} // namespace
} // namespace minigames
