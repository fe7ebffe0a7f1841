/*
 * Plays the four minigames from what a View shows and finds rounds that offer them. The maze is
 * solved once as a list of points and then walked, and the tiles are compared card against card.
 * The catcher and the road are played in short glances, each of which predicts where things will
 * be and then acts. callHelp brings a game up, and the play functions expect it to have begun.
 */
#include "tests/play/MiniGamePlayers.h"

#include "tests/support/Round.h"

#include <cmath>

using namespace support;
using engine::Point;
using engine::Rect;

namespace minigames {
namespace {

constexpr double FRAME = 1.0 / 60;
constexpr double SECONDS_BETWEEN_TAPS = 0.2;
// Six frames make a glance of 0.1 seconds, so 900 of them give a game about 90 seconds before its
// player gives up.
constexpr double GLANCE_SECONDS = 6 * FRAME;
constexpr int MOST_GLANCES = 900;

void tapAndPause(Player& player, Point position) {
    player.tapAt(position);
    // Two frames are allowed for the tap itself: 10 frames of waiting and 2 of tapping put the
    // taps 12 frames, or 0.2 seconds, apart.
    player.wait(SECONDS_BETWEEN_TAPS - 2 * FRAME);
}

std::vector<Rect> pathsOf(const View& view) {
    std::vector<Rect> paths;
    for (const char* texture : {"maze_wall_hor.png", "maze_wall_ver.png"})
        for (const Node& path : view.all(withTexture(texture)))
            paths.push_back(path.box);
    return paths;
}

/// Depth first along the paths, each a box between the middles of two nodes' squares at its ends. Collects the way
/// back from `goal` to `here`.
bool findWay(std::vector<Rect>& paths, Point here, Point goal, std::vector<Point>& way) {
    // Positions are calculated from picture boxes, so points less than two units apart count as
    // the same node.
    const auto isNear = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) < 2; };
    bool found = isNear(here, goal);
    for (auto path = paths.begin(); !found && path != paths.end(); ++path) {
        if (!path->contains(here))
            continue;
        // The path is taken out of the list before the search goes on, so it cannot be walked back
        // and the recursion ends.
        const Rect box = std::exchange(*path, {});
        // The other end is the current point mirrored through the middle of the box. With a box
        // from x = 100 to 180 and the brain at 110, it is 170.
        found = findWay(paths, {box.x + box.right() - here.x, box.y + box.bottom() - here.y}, goal, way);
    }
    // Points are added as the recursion returns, so the goal comes first and the start last. A
    // dead end adds nothing.
    if (found)
        way.push_back(here);
    return found;
}

/// Where a brain that was seen twice, a glance apart, will be when it has fallen to `level`.
double landingX(const Rect& before, const Rect& now, double level, double stageWidth) {
    // How fast things fall is something a player has a feeling for.
    const double gravity = 0.8 * stageWidth;
    // The distance covered in a glance gives the speed at its middle; half a glance of gravity
    // brings it up to now.
    const double speedY = (now.y - before.y) / GLANCE_SECONDS + gravity * GLANCE_SECONDS / 2;
    const double drop = std::max(0.0, level - now.bottom());
    // This solves drop = speed * t + gravity * t * t / 2 for the time. On a stage 540 wide gravity
    // is 432, so a drop of 216 from rest takes 1 second.
    const double seconds = (std::sqrt(speedY * speedY + 2 * gravity * drop) - speedY) / gravity;
    const double left = now.x + (now.x - before.x) / GLANCE_SECONDS * seconds;
    // Bounces off the side walls are folded back into the stage. With a stage of 540 and a brain
    // 40 wide, the left edge can reach 500; a straight flight to 520 becomes 480, and the middle
    // lands at 500.
    return std::abs(std::remainder(left, 2 * (stageWidth - now.width))) + now.width / 2;
}

/// Whether no car of the lane around `laneY` comes near the brain's column between those seconds from now.
bool isLaneClear(const View& view, const Rect& brain, double laneY, double direction, double from, double until) {
    const double speed = direction * view.stage.width / 7;
    return std::ranges::none_of(view.all(withTexture("matchsame_tile3.png")), [&](const Node& car) {
        // The car's box is made a little smaller than its picture, so a bare touch of the edges
        // does not block the lane.
        const Rect body = car.box.inflated(-0.08 * car.box.width);
        const auto after = [&](double seconds) {
            return Rect{body.x + speed * seconds, body.y, body.width, body.height};
        };
        // Cars move in a straight line, so the box around the first and last position covers all
        // the places between them.
        return after(from).united(after(until)).intersects({brain.x, laneY, brain.width, 1});
    });
}

} // namespace

// All arrows share one texture, so they are told apart by position: the leftmost is left, the
// topmost is up. The view must show at least one, since the least of an empty range is undefined.
// Where there are just two, up and down have no meaning.
Arrows::Arrows(const View& view) {
    std::vector<Point> middles;
    for (const Node& arrow : view.all(withTexture("maze_arrow_right.png")))
        middles.push_back(arrow.box.center());
    left = std::ranges::min(middles, {}, &Point::x);
    right = std::ranges::max(middles, {}, &Point::x);
    up = std::ranges::min(middles, {}, &Point::y);
    down = std::ranges::max(middles, {}, &Point::y);
}

Rect nodeSquareAt(const View& view, Point point) {
    const std::vector<Rect> paths = pathsOf(view);
    if (paths.empty())
        throw std::runtime_error("The maze has no paths. " + view.summary());
    // A path is as thick as a node's square is wide, whichever way it runs, so the shorter side of
    // any path will do.
    const double thickness = std::min(paths.front().width, paths.front().height);
    return {point.x, point.y, thickness, thickness};
}

void walkMazeTo(Player& player, Point goal) {
    const Query brain = withTexture("maze_rider.png");
    const View view = player.look();
    std::vector<Rect> paths = pathsOf(view);
    EXPECT_EQ(paths.size(), 69u);

    std::vector<Point> way;
    ASSERT_TRUE(findWay(paths, view.find(brain).box.center(), goal, way));
    const Arrows arrows(view);
    // The way runs from the goal to the start, so it is read from its end. A brain that is already
    // at the goal gives a single point and no taps.
    for (std::size_t node = way.size() - 1; node > 0; --node) {
        const Point step = way[node - 1] - way[node];
        if (std::abs(step.x) > std::abs(step.y))
            tapAndPause(player, step.x < 0 ? arrows.left : arrows.right);
        else
            tapAndPause(player, step.y < 0 ? arrows.up : arrows.down);
    }
}

void playMaze(Player& player) {
    const Node finish = player.waitFor(withTexture("skin9_red_round.png").inside(ofClass("MazeGame")));
    player.wait(1);
    // The finish picture's top-left corner is the node's point, but the walk needs the middle of
    // the square.
    walkMazeTo(player, nodeSquareAt(player.look(), {finish.box.x, finish.box.y}).center());
    player.waitFor(END_DIALOG);
}

void playCatcher(Player& player) {
    const Query flying = ofClass("EmitItem").inside(ofClass("BrainEmitter"));
    const Query tank = withTexture("catcher_container3.png");
    View before = player.look();
    const Arrows arrows(before);
    std::optional<Point> held;
    for (int glance = 0; glance < MOST_GLANCES && !before.has(END_DIALOG); ++glance) {
        player.wait(GLANCE_SECONDS - FRAME);
        // Each glance ends with a touch or a frame's rest, so that all are equally long.
        View now = player.look();
        const Rect mouth = now.find(tank).box;
        // The tank slides on after an arrow is let go, so it is judged by where it will stop. If
        // it moved 20 in the last glance, that is taken as 30 further on.
        const double coastingTo = mouth.center().x + 1.5 * (mouth.x - before.find(tank).box.x);
        double target = now.stage.width / 2;
        // The first brain in the view's order that is still above the level is taken, so this
        // relies on the order in which the view lists them.
        const auto lowestAbove = [&](const View& view, double level) -> std::optional<Rect> {
            for (const Node& brain : view.all(flying))
                if (brain.box.bottom() < level)
                    return brain.box;
            return std::nullopt;
        };
        if (const auto brain = lowestAbove(now, mouth.y))
            if (const auto earlier = lowestAbove(before, brain->bottom()))
                target = landingX(*earlier, *brain, mouth.y, now.stage.width);

        std::optional<Point> wanted;
        // A quarter of the tank's width is tolerated, which keeps it from swinging about the
        // target. With a width of 100, being 20 off needs no arrow, but 30 does.
        if (std::abs(target - coastingTo) > mouth.width / 4)
            wanted = target < coastingTo ? arrows.left : arrows.right;
        // A change of direction takes two glances: the held arrow is released in one and the other
        // is pressed in the next. In the last branch nothing is held and the two differ, so wanted
        // has a value.
        if (held == wanted)
            player.wait(FRAME);
        else if (held)
            player.touch("release", *std::exchange(held, std::nullopt));
        else
            player.touch("press", *(held = wanted));
        before = std::move(now);
    }
    if (held)
        player.touch("release", *held);
    player.waitFor(END_DIALOG);
}

Point upperTile(const View& view, bool common) {
    std::vector<Node> upper;
    std::vector<Node> lower;
    // Coins lie on the cards as images too, and the texture's name keeps them out.
    for (const Node& node : view.all(ofClass("Image").inside(ofClass("MatchCard"))))
        if (node.texture.starts_with("matchsame_tile"))
            (node.box.y < view.stage.height / 2 ? upper : lower).push_back(node);
    for (const Node& tile : upper) {
        const auto isSame = [&](const Node& other) { return other.texture == tile.texture && other.tint == tile.tint; };
        if (std::ranges::any_of(lower, isSame) == common)
            return tile.box.center();
    }
    throw std::runtime_error("There is no such tile. " + view.summary());
}

void playMatchSame(Player& player) {
    for (int round = 1; round <= 5; ++round) {
        player.waitForText(std::to_string(round) + "/5");
        player.wait(1);
        player.tapAt(upperTile(player.look(), true));
    }
    player.waitFor(END_DIALOG);
}

void playCrossRoad(Player& player) {
    player.wait(0.5);
    for (int glance = 0; glance < MOST_GLANCES; ++glance) {
        const View view = player.look();
        if (view.has(END_DIALOG))
            return;
        // From the start and from the middle strip alike, two lanes lie ahead: first one to the right, then one to the
        // left. Three steps cross them.
        const Rect brain = view.find(withTexture("maze_rider.png")).box;
        const double row = 0.13 * view.stage.width;
        // The steps come at 0, 0.2 and 0.4 seconds. The brain is in the first lane until about 0.2
        // and in the second until about 0.4, so checking 0 to 0.36 and 0.2 to 0.56 leaves some
        // time to spare.
        if (isLaneClear(view, brain, brain.center().y - row, 1, 0, 1.8 * SECONDS_BETWEEN_TAPS) &&
            isLaneClear(view, brain, brain.center().y - 2 * row, -1, SECONDS_BETWEEN_TAPS,
                        2.8 * SECONDS_BETWEEN_TAPS)) {
            for (int step = 0; step < 3; ++step)
                tapAndPause(player, Arrows(view).up);
        } else {
            player.wait(GLANCE_SECONDS);
        }
    }
    FAIL() << "The brain never got across";
}

const Kind& callHelp(Player& player, const std::set<const Kind*>& wanted) {
    constexpr int MOST_ROUNDS = 100;
    // The seed goes on from call to call, so a later call does not repeat a round already tried.
    // All calls on one player share the seeds below 100.
    while (++player.options().seed < MOST_ROUNDS) {
        player.restart();
        startRound(player);
        for (const Kind* kind : wanted) {
            if (!player.sees(withTexture(kind->icon)))
                continue;
            player.tapTexture(kind->icon);
            // A hint may lie over the game at first. The condition taps it away at each look until
            // the game itself is there.
            player.waitUntil("the minigame", [&](const View& view) {
                const bool hasBegun = view.has(ofClass(kind->className));
                if (!hasBegun && view.has(ofClass("HelpHint")))
                    player.tapAt({1, 1});
                return hasBegun;
            });
            return *kind;
        }
    }
    throw std::runtime_error("No round went as the test needs it");
}

} // namespace minigames
