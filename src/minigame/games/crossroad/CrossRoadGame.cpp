/*
 * Runs the crossing game: init builds the field, the traffic and the pictures, then starts the
 * brain's entrance and the clock. Each tick recycles cars, checks the finish, moves the coin and
 * the cars, and last looks for a hit. Touches move the brain from cell to cell, and held side
 * arrows repeat on the tick. The cell in _place decides which moves are allowed, while the finish,
 * hits and the coin are tested against the brain's picture, which may still be gliding towards
 * that cell.
 */
#include "minigame/games/crossroad/CrossRoadGame.h"

#include "core/Assets.h"
#include "core/Key.h"
#include "engine/display/Image.h"
#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"
#include "minigame/CornerText.h"
#include "minigame/FinishFlag.h"
#include "minigame/Scoring.h"
#include "minigame/games/catcher/BrainShards.h"
#include "minigame/games/crossroad/RoadView.h"

namespace quorvane {
namespace {

constexpr double COIN_WIDTH = 50;
constexpr double ENTRANCE_SECONDS = 0.45;
constexpr double ROW_STEP_SECONDS = 0.15;
constexpr double SIDE_STEP_SECONDS = 0.08;
constexpr double SIDE_REPEAT_SECONDS = 0.25;
constexpr double RECOVERY_DELAY_SECONDS = 0.15;
constexpr double RECOVERY_SECONDS = 0.4;

} // namespace

void CrossRoadGame::init(double width, double height, IGame& root) {
    BaseMiniGame::init(width, height, root);
    // The field comes first because the traffic is laid out from it, and the road view keeps
    // references to both, so they live in members.
    _field.emplace(setW, setH);
    const engine::Texture car = assets->getTextureFromAtlas(Key::matchsame_tile3);
    const engine::Texture coin = assets->getTextureFromAtlas(Key::coin);
    const double coinWidth = COIN_WIDTH * Assets::gfxScale;
    _traffic.emplace(*_field, car.height() / car.width(),
                     engine::Point{coinWidth, coinWidth * coin.height() / coin.width()}, engine::runtime().random());
    _road = &add<RoadView>(*_field, *_traffic, car);
    // A coin that the first cars leave room for lies beneath everything that follows, the brain too.
    showOfferedCoin();

    // On a stage narrower than its pictures were made for, a marker of natural size would reach into the last lane.
    _finishMarker = &add<engine::Image>(assets->getTextureFromAtlas(Key::skin9_red_round));
    _finishMarker->setScale(std::min(1.0, Assets::scaleFromSetWidth));
    const engine::Rect finish = _field->finishBox({_finishMarker->width(), _finishMarker->height()});
    _finishMarker->setPosition(finish.x, finish.y);
    add<FinishFlag>(finish);

    _brain = &addImage(Key::maze_rider, _field->cellWidth);
    _brain->centerPivot();
    // The brain waits with its middle on the right edge of the area, level with the start cell,
    // until start glides it in.
    _brain->setPosition(setW, brainTarget().y);
    _arrows = &add<ArrowPad>(setW, setH, *assets);
    _clockText = &add<CornerText>(setW, setH, engine::HAlign::Right, formatWholeSeconds(time));
    _shards = &add<BrainShards>(*assets);
    start();
}

// The clock and the traffic run from the first moment, but touches are heard only once the brain
// has finished its entrance.
void CrossRoadGame::start() {
    engine::tween(*_brain, ENTRANCE_SECONDS).x(brainTarget().x).easing(engine::ease::backOut).onComplete([this] {
        listenToTouches([this](const engine::TouchEvent& event) { onTouch(event); });
    });
    runClock([this](double seconds) { step(seconds); });
}

void CrossRoadGame::onTouch(const engine::TouchEvent& event) {
    // After a hit the brain is transparent and fades back in; input is ignored until it is fully
    // opaque. A release that goes unheard meanwhile leaves no arrow stuck, because knockBack has
    // already forgotten both held touches.
    if (_brain->alpha() < 1)
        return;
    if (const auto press = _arrows->pressIn(event)) {
        move(press->heading);
        if (press->heading == Heading::Left)
            _leftTouch = press->touchId;
        else if (press->heading == Heading::Right)
            _rightTouch = press->touchId;
    }
    // Each held arrow is looked up by its own touch id, so lifting another finger does not end the
    // hold.
    for (std::optional<int>* held : {&_leftTouch, &_rightTouch})
        if (const engine::Touch* touch = *held ? event.touchWithId(**held) : nullptr; touch && !touch->isDown())
            held->reset();
}

void CrossRoadGame::move(Heading heading) {
    if (!_field->allowsMove(_place, heading))
        return;
    // The cell changes at once and the picture follows, so a quick second press is judged from
    // where the brain is heading, not from where it is drawn.
    _place = _place.toward(heading);
    const bool sideways = heading == Heading::Left || heading == Heading::Right;
    // Any side step, pressed or repeated, restarts the wait before the next repeat. A refused move
    // has returned above and leaves it alone.
    if (sideways)
        _lastSideStepTime = time;
    const engine::Point target = brainTarget();
    engine::tween(*_brain, sideways ? SIDE_STEP_SECONDS : ROW_STEP_SECONDS)
        .position(target.x, target.y)
        .easing(engine::ease::quadOut);
}

void CrossRoadGame::step(double seconds) {
    _clockText->setText(formatWholeSeconds(time));
    // Recycling may put a coin on offer, so its picture is made right after, before carryCoin
    // needs it.
    _traffic->recycle(time);
    showOfferedCoin();
    // Checked before the cars move: a brain that has reached the marker finishes the game even if
    // a car would have hit it in this tick.
    if (_brain->bounds().intersects(_finishMarker->bounds())) {
        stopPlay();
        showEndDialog();
        return;
    }
    if (_coin)
        carryCoin(seconds);
    _traffic->drive(seconds);
    _road->refresh();
    if (_traffic->hits(_brain->bounds()))
        knockBack();
    repeatHeldArrow();
}

void CrossRoadGame::showOfferedCoin() {
    // Counting offers tells a new coin from one already shown. Traffic makes no offer while a coin
    // is riding, so the count is at most one behind here and the new coin's box is still there to
    // read.
    if (_traffic->coinsOffered() == _coinsShown)
        return;
    ++_coinsShown;
    // Each offer is a picture of its own, on top of everything there is when it comes.
    _coin = addImage(Key::coin, COIN_WIDTH * Assets::gfxScale);
    _coin->setPosition(_traffic->coin()->x, _traffic->coin()->y);
}

void CrossRoadGame::carryCoin(double seconds) {
    if (_traffic->carryCoin(seconds, _brain->bounds())) {
        // The exchange empties _coin, so step stops carrying it until the next offer. A taken
        // coin's picture goes out with the event, while one that rode away is disposed of below.
        dispatch(FOUND_COIN, std::exchange(_coin, {}).get());
        return;
    }
    if (const std::optional<engine::Rect>& box = _traffic->coin())
        _coin->setPosition(box->x, box->y);
    else
        std::exchange(_coin, {})->dispose();
}

void CrossRoadGame::knockBack() {
    // The shards need the place of the hit, so they burst before the brain is moved back.
    _shards->explode(_brain->position());
    _place = RoadField::START;
    _leftTouch = _rightTouch = std::nullopt;
    // A step still gliding would otherwise go on pulling the brain away from the start.
    engine::killTweensOf(*_brain);
    _brain->setPosition(brainTarget());
    _brain->setAlpha(0);
    // With the delay, the brain is back to full opacity, and steerable, after 0.15 + 0.4 = 0.55
    // seconds.
    engine::tween(*_brain, RECOVERY_SECONDS).alpha(1).delay(RECOVERY_DELAY_SECONDS);
}

void CrossRoadGame::repeatHeldArrow() {
    // The press itself made the first step; this adds one whenever more than 0.25 seconds have
    // passed since the last. Left wins if both arrows are held.
    if ((_leftTouch || _rightTouch) && time - _lastSideStepTime > SIDE_REPEAT_SECONDS)
        move(_leftTouch ? Heading::Left : Heading::Right);
}

engine::Point CrossRoadGame::brainTarget() const {
    return _field->brainPoint(_place, _brain->height());
}

} // namespace quorvane
