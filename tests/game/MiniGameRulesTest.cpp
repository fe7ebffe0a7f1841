/*
 * Tests the rules behind the small games: stars and written times, random mazes and card deals,
 * falling things to be caught, and road traffic. Random layouts come from seeded generators, so
 * checks that allow a tolerance around an expected count give the same result on every run.
 * Movement is tested by advancing objects in small time steps and looking at where they end up or
 * what they touch.
 */
#include "minigame/Scoring.h"
#include "minigame/games/catcher/BrainFlight.h"
#include "minigame/games/catcher/ContainerMotion.h"
#include "minigame/games/crossroad/Traffic.h"
#include "minigame/games/matchsame/Deal.h"
#include "minigame/games/maze/Maze.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace quorvane {
namespace {

constexpr double FRAME = 1.0 / 60;

TEST(MiniGameScoring, ATimeOnALimitEarnsTheLowerStarCount) {
    // Each tuple holds the limits for two and three stars. In the maze 21 s earns one star, 20.99
    // s two, 11 s still two and 10.99 s three.
    for (const auto& [game, two, three] : {std::tuple{&CtMiniGame::MATCH_SAME, 15, 11},
                                           {&CtMiniGame::CATCH_BRAIN, 25, 15},
                                           {&CtMiniGame::CROSS_ROAD, 16, 11},
                                           {&CtMiniGame::MAZE, 21, 11}}) {
        SCOPED_TRACE(game->local_key);
        EXPECT_EQ(starsForTime(*game, two), 1);
        EXPECT_EQ(starsForTime(*game, two - 0.01), 2);
        EXPECT_EQ(starsForTime(*game, three), 2);
        EXPECT_EQ(starsForTime(*game, three - 0.01), 3);
    }
    using BestTimes = std::vector<std::optional<double>>;
    // A win takes three stars: 14.9 lies below the limit of 15 and 10.0 and 10.9 below 11, while
    // 11.0 is on its limit and does not count. An empty slot is a game without a time.
    EXPECT_EQ(countWonMiniGames(BestTimes{{}, 10.0, 14.9, 11.0, 10.9}), 3);
    EXPECT_EQ(countWonMiniGames(BestTimes{{}, {}, {}, 5.0, {}}), 1);
}

TEST(MiniGameScoring, TimesAreWrittenWithoutTrailingZeros) {
    for (const auto& [seconds, text] : {std::pair{0.0, "0s"}, {12.34, "12.3s"}, {12.02, "12s"}, {9.96, "10s"}})
        EXPECT_EQ(formatTenths(seconds), text);
    // Tenths are rounded, which makes 9.96 read 10s above, whereas whole seconds are cut off.
    EXPECT_EQ(formatWholeSeconds(9.96), "9s");
}

TEST(Maze, EveryMazeIsASpanningTreeOfItsOwn) {
    std::set<std::vector<bool>> layouts;
    for (int seed = 0; seed < 300; ++seed) {
        engine::Random random(seed);
        const Maze maze(random);
        // The list grows while the loop walks along it, which makes this a breadth-first search.
        // The loop goes by index because push_back may move the elements.
        std::vector<Cell> reached{Maze::START};
        std::vector<bool> openings;
        for (std::size_t next = 0; next < reached.size(); ++next)
            for (const Heading heading : HEADINGS) {
                const Cell neighbour = reached[next].toward(heading);
                openings.push_back(maze.isOpen(reached[next], heading));
                // The neighbour may lie outside the maze; it is added only if the way there is
                // open, and only once.
                if (openings.back() && std::ranges::count(reached, neighbour) == 0)
                    reached.push_back(neighbour);
            }
        ASSERT_EQ(reached.size(), 70u) << seed;
        // A tree of 70 cells has 69 openings, each seen from both sides. Together with all cells
        // being reached, this count rules out loops.
        ASSERT_EQ(std::count(openings.begin(), openings.end(), true), 2 * 69) << seed;
        layouts.insert(openings);
    }
    EXPECT_EQ(layouts.size(), 300u);
}

TEST(Maze, HalfOfTheGamesHaveACoinNearACorner) {
    engine::Random random(1);
    std::multiset<std::pair<int, int>> coins;
    for (int game = 0; game < 2000; ++game)
        if (const auto node = Maze::drawCoinNode(random))
            coins.emplace(node->column, node->row);
    // For 2000 even chances the standard deviation is about 22, so a tolerance of 80 leaves room
    // for more than three of them.
    EXPECT_NEAR(coins.size(), 1000, 80);
    const std::set<std::pair<int, int>> corners{{1, 8}, {1, 9}, {2, 8}, {2, 9}, {5, 1}, {5, 2}, {6, 1}, {6, 2}};
    // Turning the multiset into a set drops the repeats: each of the eight places must have been
    // drawn, and no other.
    EXPECT_EQ(std::set(coins.begin(), coins.end()), corners);
}

TEST(Deal, TheCardsShareExactlyOneTile) {
    int coins = 0;
    for (int seed = 0; seed < 10000; ++seed) {
        engine::Random random(seed);
        const bool mayHoldCoin = seed % 2 == 0;
        const auto [upper, lower] = Deal::draw(random, mayHoldCoin);
        std::set<int> shapes;
        for (int above = 0; above < Deal::SLOTS; ++above) {
            // value() throws on an empty slot, so this also shows that the upper card has none.
            shapes.insert(upper.slots[above].value().shape);
            // All pairs of slots are compared: the tiles must be equal at the common slots and
            // differ everywhere else.
            for (int below = 0; below < Deal::SLOTS; ++below)
                ASSERT_EQ(upper.slots[above] == lower.slots[below],
                          above == upper.commonSlot && below == lower.commonSlot);
        }
        ASSERT_EQ(shapes.size(), 3u);
        // An empty slot in the lower card is the coin.
        const int dealt = static_cast<int>(std::ranges::count(lower.slots, std::optional<Tile>()));
        ASSERT_LE(dealt, mayHoldCoin ? 1 : 0);
        coins += dealt;
    }
    // Only half of the 10000 deals may hold a coin. The share is that of at least one success in
    // two tries at 0.08: 1 - 0.8464 = 0.1536, or about 768 coins.
    EXPECT_NEAR(coins, 5000 * (1 - 0.92 * 0.92), 80);
}

TEST(CatcherPhysics, TheContainerMovesAlikeAtAnyFrameRate) {
    double x = 540;
    double speed = 0;
    // Works out the expected path in steps of a sixtieth: for the first quarter of a second the
    // speed closes a 36th of its gap to 4 * 1080 per frame, and damping applies in every frame.
    for (int frame = 0; frame < 60; ++frame) {
        speed += frame < 15 ? (4 * 1080 - speed) / 36 : 0;
        x += speed * FRAME;
        speed *= 1 - 6.5 * FRAME;
    }
    for (const int rate : {20, 60, 144}) {
        ContainerMotion motion(345.6, 1080);
        for (int frame = 0; frame < rate; ++frame) {
            // The arrow is held for a quarter of a second at each rate: 5, 15 or 36 frames.
            motion.setHeldArrows(false, frame < rate / 4);
            motion.advance(1.0 / rate);
        }
        EXPECT_NEAR(motion.x(), x, 0.01) << rate;
    }
}

TEST(CatcherPhysics, TheContainerStopsAtTheSideAndRebounds) {
    ContainerMotion motion(300, 1000);
    motion.setHeldArrows(true, false);
    // Moving left makes the speed negative, so a positive one means that the container has just
    // bounced.
    while (motion.speed() <= 0)
        motion.advance(FRAME);
    // The position is that of the centre, which stops half a width, 150, from the side.
    EXPECT_EQ(motion.x(), 150);
    EXPECT_NEAR(motion.speed(), 0.33 * 744, 10);
}

TEST(CatcherPhysics, ABrainHasOneChanceOfBeingCaught) {
    const engine::Rect mouth{400, 1000, 300, 170};
    // The brain's lower edge is at 945 + 60 = 1005, just past the mouth's top at 1000. It is
    // caught if its centre lies strictly between 400 and 700, and shatters on an edge; at 790 its
    // left side is at 705 and passes by.
    const auto brainAt = [](double x) { return BrainFlight{{x, 945}, {170, 120}}; };
    for (const auto& [x, landing] : {std::pair{401.0, Landing::Caught},
                                     {400.0, Landing::Shattered},
                                     {700.0, Landing::Shattered},
                                     {790.0, Landing::Falling}})
        EXPECT_EQ(brainAt(x).land(mouth, 1170), landing) << x;

    BrainFlight late = brainAt(900);
    // This call uses up the brain's one chance beside the mouth, so being moved over the mouth
    // afterwards no longer counts as a catch.
    late.land(mouth, 1170);
    late.center = {550, 1000};
    EXPECT_EQ(late.land(mouth, 1170), Landing::Shattered);
    late.center.y = 1171;
    EXPECT_EQ(late.land(mouth, 1170), Landing::Missed);
}

TEST(CatcherPhysics, TheCoinIsTakenByTheMouthsTopFromOneCoinWidthInsideItsLeftEdge) {
    const engine::Rect mouth{400, 1000, 300, 170};
    // With a coin 50 wide, x must lie above 400 + 50 = 450 and below 700, and y from 1000 to 1170
    // inclusive. Past 1170 the coin is missed, whatever its x.
    const struct {
        double x, y;
        Landing landing;
    } cases[] = {
        {451, 1000, Landing::Caught}, {450, 1000, Landing::Falling}, {420, 1100, Landing::Falling},
        {699, 1000, Landing::Caught}, {700, 1000, Landing::Falling}, {550, 999, Landing::Falling},
        {550, 1170, Landing::Caught}, {550, 1171, Landing::Missed},  {100, 1171, Landing::Missed},
    };
    for (const auto& [x, y, landing] : cases)
        EXPECT_EQ(landCoin({x, y, 50, 50}, mouth), landing) << x << ", " << y;
}

// Runs the traffic frame by frame, with a rectangle in place of the brain, and measures the
// distances between cars.
class TrafficTest : public testing::Test {
protected:
    static constexpr engine::Rect NOWHERE{};

    /// True when the brain took the coin.
    bool runFrame(const engine::Rect& brain) {
        time += FRAME;
        // recycle takes the time since the start, the other two calls the length of the frame.
        traffic.recycle(time);
        const bool taken = traffic.carryCoin(FRAME, brain);
        traffic.drive(FRAME);
        return taken;
    }

    /// The gaps between the cars of all lanes, in tenths of a cell.
    std::set<long> gaps() const {
        // Rounding makes distances that differ only by a floating-point error count as one: 1.6
        // cells give 16.
        std::set<long> tenths;
        // The lane is a copy, so sorting its cars leaves the traffic as it is.
        for (Traffic::Lane lane : traffic.lanes()) {
            std::ranges::sort(lane.cars);
            for (int car = 1; car < Traffic::NUM_CARS; ++car)
                tenths.insert(std::lround(10 * (lane.cars[car] - lane.cars[car - 1]) / field.cellWidth));
        }
        return tenths;
    }

    // The traffic is built from the field and the random generator, so both must be declared
    // before it.
    const RoadField field{1080, 1920};
    engine::Random random{3};
    Traffic traffic{field, 0.8, {50, 50}, random};
    double time = 0;
};

TEST_F(TrafficTest, ThinsOutAndOffersThreeCoinsInTheLeftMovingLanes) {
    EXPECT_EQ(gaps(), (std::set<long>{16, 27, 36}));
    int coinsPassed = 0;
    while (time < 150) {
        const auto coin = traffic.coin();
        runFrame(NOWHERE);
        // A coin that was there before the frame and is gone after it counts as passed.
        if (coin && !traffic.coin()) {
            ++coinsPassed;
            const int row = static_cast<int>((coin->y - field.top) / field.cellHeight);
            EXPECT_TRUE(row == 0 || row == 3) << row;
        }
    }
    EXPECT_EQ(gaps(), (std::set<long>{45}));
    EXPECT_EQ(coinsPassed, 3);
}

TEST_F(TrafficTest, OnlyOneCoinCanBeTaken) {
    int taken = 0;
    // The strip covers the full height, so it stands in the way of coins in every lane.
    while (time < 150)
        taken += runFrame({500, 0, 100, 1920});
    EXPECT_EQ(taken, 1);
}

// A car can be hit only inside its edges: a probe at 5 or 110 lies on the first car's span and
// still misses, one at 20 hits.
TEST_F(TrafficTest, CarsHitWithinTheirOutlineOnly) {
    // The first car of the top lane covers x 0 to 115, that of the second lane 811 to 926.
    for (const auto& [x, row, hit] :
         {std::tuple{5, 0, false}, {20, 0, true}, {110, 0, false}, {815, 1, false}, {830, 1, true}, {920, 1, false}})
        EXPECT_EQ(traffic.hits({static_cast<double>(x), field.rowTop(row) + 40, 1, 1}), hit) << x;
}

TEST(RoadField, TheBrainStaysOnTheField) {
    const RoadField field(1080, 1920);
    for (const auto& [heading, end] : {std::pair{Heading::Up, Cell{0, -1}},
                                       {Heading::Down, RoadField::START},
                                       {Heading::Left, Cell{-8, 5}},
                                       {Heading::Right, Cell{8, 5}}}) {
        Cell place = RoadField::START;
        // The limit of 20 keeps a missing border from looping forever. Downwards no move is
        // allowed, as the start is already the lowest place.
        for (int move = 0; move < 20 && field.allowsMove(place, heading); ++move)
            place = place.toward(heading);
        EXPECT_EQ(place, end);
    }
}

} // namespace
} // namespace quorvane
