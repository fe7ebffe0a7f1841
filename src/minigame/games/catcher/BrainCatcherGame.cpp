/*
 * Builds the scene and connects its parts. The emitter moves the brains and reports those that
 * reach the container's top; the flight decides how each one ends, and the brain then goes to the
 * container, the landscape or the shards. Meanwhile the clock passes the container's speed to the
 * splash and lets a coin fall, if there is one. The tenth catch stops play and brings up the end
 * dialog after a pause.
 */
#include "minigame/games/catcher/BrainCatcherGame.h"

#include "core/Assets.h"
#include "core/Key.h"
#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"
#include "minigame/ArrowPad.h"
#include "minigame/games/catcher/BrainEmitter.h"
#include "minigame/games/catcher/BrainShards.h"
#include "minigame/games/catcher/CatchContainer.h"
#include "minigame/games/catcher/Landscape.h"
#include "minigame/games/catcher/WaterSplash.h"

namespace quorvane {
namespace {

constexpr double GROUND_SHARE = 0.65;
constexpr double CONTAINER_WIDTH_SHARE = 0.32;
constexpr double EMITTER_FADE_SECONDS = 1;
constexpr double END_DIALOG_DELAY_SECONDS = 1.5;

constexpr double COIN_CHANCE = 0.5;
constexpr double COIN_WIDTH = 50;
constexpr double COIN_MIN_LIFT = 300;
constexpr double COIN_MAX_LIFT = 1100;
constexpr double COIN_HEIGHTS_PER_SECOND = 0.4;

} // namespace

void BrainCatcherGame::init(double width, double height, IGame& root) {
    BaseMiniGame::init(width, height, root);
    _groundY = GROUND_SHARE * setH;
    _landscape = &add<Landscape>(setW, setH, _groundY, *assets);
    addArrows();
    _container = &add<CatchContainer>(CONTAINER_WIDTH_SHARE * setW, setW, _groundY, *assets);
    // The container's top is the pick level, so the container has to exist before the emitter.
    _emitter =
        &add<BrainEmitter>(0, setW, _container->y(), *assets,
                           engine::Callback<EmitItem&>{*this, [this](EmitItem& brain) { brainOnGround(brain); }});
    _splash = &add<WaterSplash>(_container->y(), *assets);
    _shards = &add<BrainShards>(*assets);
    start();
    if (engine::random() > COIN_CHANCE)
        offerCoin();
}

void BrainCatcherGame::start() {
    _emitter->start();
    _container->start();
    runClock([this](double seconds) {
        _splash->speedX = _container->speed();
        if (_coin)
            dropCoin(seconds);
    });
    listenToTouches([this](const engine::TouchEvent& event) {
        const auto isHeld = [&](const ArrowButton& arrow) {
            const engine::Touch* touch = event.touchOn(arrow);
            return touch && touch->isDown();
        };
        // Both arrows are asked afresh on each touch event, so one without a touch that is down
        // counts as released.
        _container->setHeldArrows(isHeld(*_leftArrow), isHeld(*_rightArrow));
    });
}

void BrainCatcherGame::addArrows() {
    _leftArrow = &add<ArrowButton>(Heading::Left, *assets);
    _rightArrow = &add<ArrowButton>(Heading::Right, *assets);
    const double inset = _rightArrow->width();
    _leftArrow->setPosition(inset, ArrowButton::ROW_SHARE * setH);
    _rightArrow->setPosition(setW - inset, ArrowButton::ROW_SHARE * setH);
}

void BrainCatcherGame::offerCoin() {
    engine::Random& random = engine::runtime().random();
    _coin = addImage(Key::coin, COIN_WIDTH * Assets::gfxScale);
    _coin->setTouchable(false);
    _coin->setX(random.between(_coin->width(), setW - 2 * _coin->width()));
    // The random lift delays the coin's entrance. At a scale of 1 and a height of 1000 it falls
    // 400 pixels a second, so its lower edge comes into view after 0.75 to 2.75 seconds.
    _coin->setY(-_coin->height() - random.between(COIN_MIN_LIFT, COIN_MAX_LIFT) * Assets::gfxScale);
}

void BrainCatcherGame::dropCoin(double seconds) {
    _coin->setY(_coin->y() + COIN_HEIGHTS_PER_SECOND * setH * seconds);
    const Landing landing = landCoin(_coin->bounds(), _container->mbounds());
    if (landing == Landing::Missed)
        _coin->dispose();
    else if (landing == Landing::Caught)
        dispatch(FOUND_COIN, std::exchange(_coin, {}).get());
}

void BrainCatcherGame::brainOnGround(EmitItem& brain) {
    switch (brain.flight.land(_container->mbounds(), _groundY)) {
    // The brain stays active and is judged again on the next frame.
    case Landing::Falling: return;
    case Landing::Caught: catchBrain(brain); break;
    case Landing::Missed:
        // Comes before sink(), which reckons its target from the brain's y at the moment of the
        // call.
        _landscape->adopt(brain);
        brain.sink();
        break;
    case Landing::Shattered:
        brain.setVisible(false);
        _shards->explode(brain.position());
        break;
    }
    // From here the emitter neither moves nor reports the brain, and its next clean-up drops it
    // from the list.
    brain.active = false;
    brain.doDestroy = true;
}

void BrainCatcherGame::catchBrain(EmitItem& brain) {
    // The splash spans just the part of the brain over the mouth: a brain from 90 to 130 at a
    // mouth that begins at 100 splashes from 100 to 130.
    const engine::Rect impact = brain.flight.box().intersection(_container->mbounds());
    _splash->splash(impact.x, impact.right());
    _container->addBrain(brain);
    if (_container->brainCount() == NUM_CATCHES)
        finish();
}

void BrainCatcherGame::finish() {
    stopPlay();
    // This runs inside the emitter's own loop, which sees the cancelled step and passes over the
    // remaining brains, so no eleventh is caught in the same frame.
    _emitter->stop();
    _container->stop();
    engine::tween(*_emitter, EMITTER_FADE_SECONDS).alpha(0);
    // By then the last brain has settled, as its move in addBrain() ends after 0.3 + 1.2 seconds.
    engine::delayedCall(*this, END_DIALOG_DELAY_SECONDS, [this] {
        _splash->dispose();
        _shards->dispose();
        showEndDialog();
    });
}

} // namespace quorvane
