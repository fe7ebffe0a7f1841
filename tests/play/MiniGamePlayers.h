#pragma once

#include "tests/support/Player.h"

#include <set>

/// Scripted players of the minigames. They read only what is on screen, act through touches at a human pace, and
/// return once the end dialog is there.
namespace minigames {

inline const support::Query END_DIALOG = support::ofClass("MinigameEndDialog");

void playMaze(support::Player& player);
void playCatcher(support::Player& player);
void playMatchSame(support::Player& player);
void playCrossRoad(support::Player& player);

struct Kind {
    std::string className;
    std::string icon;
    void (*play)(support::Player&);
};

inline const Kind MAZE{"MazeGame", "minigameIcon1.png", playMaze};
inline const Kind CATCHER{"BrainCatcherGame", "minigameIcon2.png", playCatcher};
inline const Kind MATCH_SAME{"MatchSameGame", "minigameIcon3.png", playMatchSame};
inline const Kind CROSS_ROAD{"CrossRoadGame", "minigameIcon4.png", playCrossRoad};

/// Starts new rounds until one offers one of these games, and returns as that game begins.
const Kind& callHelp(support::Player& player, const std::set<const Kind*>& wanted);

/// The square of path at a node of the maze, from the node's point: its top-left corner, where the finish and the coin
/// have theirs.
engine::Rect nodeSquareAt(const support::View& view, engine::Point point);
/// Follows the maze's paths until the brain's middle is on `goal`, the middle of a node's square.
void walkMazeTo(support::Player& player, engine::Point goal);
/// Where the tile stands that both cards have, or else one that only the upper card has.
engine::Point upperTile(const support::View& view, bool common);

/// The arrow buttons' middles. The catcher has only the first two.
struct Arrows {
    explicit Arrows(const support::View& view);

    engine::Point left, right, up, down;
};

} // namespace minigames
