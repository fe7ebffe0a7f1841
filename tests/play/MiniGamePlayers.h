#pragma once

#include "tests/support/Player.h"

/// Scripted players of the minigames. They read only what is on screen, act through touches at a human pace, and
/// return once the end dialog is there.
namespace minigames {

inline const support::Query END_DIALOG = support::ofClass("MinigameEndDialog");

void playMaze(support::Player& player);
void playCatcher(support::Player& player);
void playMatchSame(support::Player& player);
void playCrossRoad(support::Player& player);

/// Follows the maze's paths to the node whose middle is `goal`.
void walkMazeTo(support::Player& player, engine::Point goal);
/// Where the tile stands that both cards have, or else one that only the upper card has.
engine::Point upperTile(const support::View& view, bool common);

/// The arrow buttons' middles. The catcher has only the first two.
struct Arrows {
    explicit Arrows(const support::View& view);

    engine::Point left, right, up, down;
};

} // namespace minigames
