#include "minigame/games/maze/MazeGame.h"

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

MazeGame::MazeGame() : BaseMiniGame(CtMiniGame::MAZE), _maze(engine::runtime().random()) {}

void MazeGame::init(double width, double height, IGame& root) {
    BaseMiniGame::init(width, height, root);
    _board = &add<MazeBoard>(_maze, setW, setH, *assets);
    _board->once(COMPLETE, *this, [this] { prepare(); });
}

void MazeGame::prepare() {
    add<FinishFlag>(addOnNode(Key::skin9_red_round, Maze::FINISH).bounds());
    _brain = &addImage(Key::maze_rider, BRAIN_WIDTH_CELLS * _board->cellWidth());
    _brain->centerPivot();
    _brain->setPosition(_board->nodeBox(_node).center());
    _clockText = &add<CornerText>(setW, setH, engine::HAlign::Right, formatTenths(time));
    _arrows = &add<ArrowPad>(setW, setH, *assets);
    _coinNode = Maze::drawCoinNode(engine::runtime().random());
    if (_coinNode)
        _coin = addOnNode(Key::coin, *_coinNode);
    start();
}

void MazeGame::start() {
    runClock([this](double) { _clockText->setText(formatTenths(time)); });
    listenToTouches([this](const engine::TouchEvent& event) {
        if (const auto press = _arrows->pressIn(event); press && _maze.isOpen(_node, press->heading))
            move(press->heading);
    });
}

engine::Image& MazeGame::addOnNode(const char* textureName, Cell node) {
    const engine::Rect box = _board->nodeBox(node);
    engine::Image& image = addImage(textureName, box.width);
    image.setPosition(box.x, box.y);
    return image;
}

void MazeGame::move(Heading heading) {
    _node = _node.toward(heading);
    const engine::Point target = _board->nodeBox(_node).center();
    engine::tween(*_brain, GLIDE_SECONDS).position(target.x, target.y).easing(engine::ease::quadOut);
    if (_node == _coinNode) {
        _coinNode.reset();
        dispatch(FOUND_COIN, _coin.get());
    }
    if (_node == Maze::FINISH) {
        stopPlay();
        showEndDialog();
    }
}

} // namespace quorvane
