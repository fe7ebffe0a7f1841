/*
 * Shows the board first and adds the rest in prepare, once the board reports that it is drawn;
 * only then does start take touches. From there _node is the player's true place: move changes it
 * at once and the brain's picture follows. Reaching the finish stops play and opens the end
 * dialog.
 */
#include "minigame/games/maze/MazeGame.h"

#include "core/Assets.h"
#include "core/Key.h"
#include "engine/display/Image.h"
#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"
#include "minigame/ArrowPad.h"
#include "minigame/CornerText.h"
#include "minigame/FinishFlag.h"
#include "minigame/Scoring.h"
#include "minigame/games/maze/MazeBoard.h"

namespace quorvane {
namespace {

constexpr double BRAIN_WIDTH_CELLS = 1.2;
constexpr double GLIDE_SECONDS = 0.15;

} // namespace

// The maze is complete before init runs, and the board keeps a reference to it, so it must live as
// long as the board.
MazeGame::MazeGame() : BaseMiniGame(CtMiniGame::MAZE), _maze(engine::runtime().random()) {}

void MazeGame::init(double width, double height, IGame& root) {
    BaseMiniGame::init(width, height, root);
    _board = &add<MazeBoard>(_maze, setW, setH, *assets);
    _board->once(COMPLETE, *this, [this] { prepare(); });
}

void MazeGame::prepare() {
    engine::Image& finish = add<engine::Image>(assets->getTextureFromAtlas(Key::skin9_red_round));
    placeOnNode(finish, Maze::FINISH);
    add<FinishFlag>(finish.bounds());
    // The brain's middle walks from the middle of one node's square to the next, where the paths meet. On a node's
    // point, the square's top-left corner, it would stand half off the paths and half off the stage's left edge.
    _brain = &addImage(Key::maze_rider, BRAIN_WIDTH_CELLS * _board->cellWidth());
    _brain->centerPivot();
    _brain->setPosition(_board->nodeBox(_node).center());
    _clockText = &add<CornerText>(setW, setH, engine::HAlign::Right, formatTenths(time));
    _arrows = &add<ArrowPad>(setW, setH, *assets);
    _coinNode = Maze::drawCoinNode(engine::runtime().random());
    if (_coinNode) {
        // The coin is as wide as the finish picture, and both are placed by their top-left corner
        // on a node's point.
        engine::Image& coin = addImage(Key::coin, finish.width());
        placeOnNode(coin, *_coinNode);
        _coin = coin;
    }
    start();
}

void MazeGame::start() {
    runClock([this](double) { _clockText->setText(formatTenths(time)); });
    listenToTouches([this](const engine::TouchEvent& event) {
        // The way is tested from _node, not from the picture, so a touch during a glide counts
        // from the node the brain is heading for.
        if (const auto press = _arrows->pressIn(event); press && _maze.isOpen(_node, press->heading))
            move(press->heading);
    });
}

void MazeGame::placeOnNode(engine::DisplayObject& item, Cell node) const {
    item.setPosition(_board->nodePoint(node));
}

void MazeGame::move(Heading heading) {
    _node = _node.toward(heading);
    const engine::Point target = _board->nodeBox(_node).center();
    engine::tween(*_brain, GLIDE_SECONDS).position(target.x, target.y).easing(engine::ease::quadOut);
    // An empty _coinNode equals no cell. Resetting it before the dispatch lets the coin be found
    // once, even if the player walks back over its node.
    if (_node == _coinNode) {
        _coinNode.reset();
        dispatch(FOUND_COIN, _coin.get());
    }
    // Tested after the coin, on the new node, without waiting for the 0.15 s glide to end.
    if (_node == Maze::FINISH) {
        stopPlay();
        showEndDialog();
    }
}

} // namespace quorvane
