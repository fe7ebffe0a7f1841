/*
 * Turns the maze's parent links into pictures. The constructor fixes the geometry that nodeBox
 * works from, then a frame callback runs drawStep until the cursor has passed every node. At that
 * point the callback is cancelled and COMPLETE is dispatched.
 */
#include "minigame/games/maze/MazeBoard.h"

#include "core/Assets.h"
#include "core/Key.h"
#include "engine/display/SlicedImage.h"
#include "minigame/Palette.h"

#include <cmath>

namespace quorvane {
namespace {

constexpr double MAZE_PAD_LEFT = 0.1;
constexpr double MAZE_PAD_TOP = 0.12;
/// Of the area's height; the arrows have the rest.
constexpr double MAZE_HEIGHT_SHARE = 0.7;
/// Paths drawn in a step beyond the first.
constexpr int DRAW_TEMPO = 2;

constexpr double END_SLICE = 21;
constexpr double MIDDLE_SLICE = 7;
constexpr double OUTLINE_WIDTH = 5;

/// Stretches a sliced picture over a box, with its corners at their natural size.
engine::SlicedImage& cover(engine::Container& parent, engine::SlicedTexture skin, const engine::Rect& box) {
    auto& image = parent.add<engine::SlicedImage>(std::move(skin), box.width, box.height);
    image.setPosition(box.x, box.y);
    return image;
}

} // namespace

// Seven columns have six gaps between them, hence the minus one: an area 600 wide gives cells of
// 600 * 0.8 / 6 = 80.
MazeBoard::MazeBoard(const Maze& maze, double areaWidth, double areaHeight, Assets& assets)
    : _maze(maze), _assets(assets), _cell{areaWidth * (1 - 2 * MAZE_PAD_LEFT) / (Maze::COL - 1),
                                          areaHeight * MAZE_HEIGHT_SHARE * (1 - 2 * MAZE_PAD_TOP) / (Maze::ROW - 1)},
      _outlines(add<engine::Container>()) {
    const engine::Texture path = assets.getTextureFromAtlas(Key::maze_wall_hor);
    // The left pad marks the middle of the first column, but the top pad marks the upper edge of
    // the first row. Both are cut to whole numbers.
    _startBox = {std::trunc(MAZE_PAD_LEFT * areaWidth - path.width() / 2), std::trunc(MAZE_PAD_TOP * areaHeight),
                 path.width(), path.height()};
    _drawing = onEnterFrame([this](double seconds) {
        // A slow frame may owe several steps. The check of _drawing ends the loop once drawStep
        // has finished the maze; another step would dispatch COMPLETE again.
        for (int due = _steps.advance(seconds); due > 0 && _drawing.isActive(); --due)
            drawStep();
    });
}

engine::Rect MazeBoard::nodeBox(Cell node) const {
    return {_startBox.x + node.column * _cell.x, _startBox.y + node.row * _cell.y, _startBox.width, _startBox.height};
}

engine::Point MazeBoard::nodePoint(Cell node) const {
    const engine::Rect box = nodeBox(node);
    return {box.x, box.y};
}

void MazeBoard::drawStep() {
    // The start has no path of its own: it takes the first step, and a place in the second.
    const int end = _cursor == 0 ? 1 : std::min(Maze::NODE_COUNT, (_cursor / (DRAW_TEMPO + 1) + 1) * (DRAW_TEMPO + 1));
    // The cursor stops at 1, 3, 6, 9 and so on to 69, then at 70, where the minimum cuts off the
    // last group of three.
    for (; _cursor < end; ++_cursor)
        if (const auto parent = _maze.parentOf(Maze::nodeAt(_cursor)))
            drawPath(Maze::nodeAt(_cursor), *parent);
    if (_cursor == Maze::NODE_COUNT) {
        _drawing.cancel();
        dispatch(COMPLETE);
    }
}

void MazeBoard::drawPath(Cell from, Cell to) {
    // The box spans both nodes' squares, so paths that meet at a node share its square and leave
    // no gap at corners.
    const engine::Rect box = nodeBox(from).united(nodeBox(to));
    const auto skin =
        from.row == to.row
            ? _assets.getScale3Texture(Key::maze_wall_hor, END_SLICE, MIDDLE_SLICE, engine::Direction::Horizontal)
            : _assets.getScale3Texture(Key::maze_wall_ver, END_SLICE, MIDDLE_SLICE, engine::Direction::Vertical);
    cover(*this, skin, box);

    const engine::Texture disc = _assets.getTextureFromAtlas(Key::white_circle);
    // Only the 2 by 2 middle of the disc stretches, which keeps the outline's ends round.
    const engine::Rect discMiddle{disc.width() / 2 - 1, disc.height() / 2 - 1, 2, 2};
    cover(_outlines, {disc, discMiddle}, box.inflated(OUTLINE_WIDTH * Assets::gfxScale)).setColor(palette::OUTLINE);
}

} // namespace quorvane
