/*
 * Runs one minigame from hints to result. play shows the hints if they are still due and then
 * starts the game, whose events lead either to coinFound or to the end of the game. A found coin
 * is credited when its flight is over, by a delayed call that does not depend on this layer, so
 * leaving early does not lose it.
 */
#include "part/round/MiniGameHost.h"

#include "core/LocalKey.h"
#include "core/Settings.h"
#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"
#include "flx/UserProxy.h"
#include "minigame/BaseMiniGame.h"
#include "part/CounterDisplay.h"
#include "part/help/HintChain.h"
#include "scene/Scene.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double COUNTER_TOP = 50;
constexpr double FLIGHT_SECONDS = 1;
constexpr double COUNTER_STAY_SECONDS = 1;
constexpr double COUNTER_FADE_SECONDS = 1;

const char* hintKeyOf(const CtMiniGame& kind) {
    if (kind == CtMiniGame::MAZE)
        return LocalKey::HINT_MINIGAME_MAZE;
    if (kind == CtMiniGame::CATCH_BRAIN)
        return LocalKey::HINT_MINIGAME_CATCHER;
    // Any kind not named above gets the cross road hint.
    return kind == CtMiniGame::MATCH_SAME ? LocalKey::HINT_MINIGAME_MATCH_CARD : LocalKey::HINT_MINIGAME_CROSS_ROAD;
}

/// The counter is gone when the player has left the round meanwhile; the coin is theirs all the same.
void creditCoin(const Ref<CoinsDisplay>& counter) {
    UserProxy& userProxy = Game::getInstance().userProxy();
    ++userProxy.currentUser().coins;
    userProxy.save();
    if (!counter)
        return;
    counter->refreshCoins();
    tween(*counter, COUNTER_FADE_SECONDS).alpha(0).delay(COUNTER_STAY_SECONDS).onComplete([counter] {
        counter->dispose();
    });
}

} // namespace

void MiniGameHost::play(const CtMiniGame& kind) {
    Settings& settings = Game::getInstance().settings();
    // Reading the flag also clears it, so the hints are shown once for each kind. An id outside
    // the table makes at() throw.
    if (!std::exchange(settings.showMinigameHelp.at(kind.ct_mini_game_id), false)) {
        reallyStartMiniGame(kind);
        return;
    }
    settings.save();
    // The general hint comes before the one for this game. The callback keeps a reference to kind,
    // which must live until the chain is through.
    showHintChain(_scene, {{LocalKey::HINT_MINIGAME}, {hintKeyOf(kind)}}, [this, &kind] { reallyStartMiniGame(kind); });
}

void MiniGameHost::reallyStartMiniGame(const CtMiniGame& kind) {
    BaseMiniGame& miniGame = addChild(kind.game_class());
    miniGame.on(BaseMiniGame::FOUND_COIN, *this, [this](DisplayObject* coin) { coinFound(coin); });
    miniGame.once(BaseMiniGame::FINISHED, *this, [this, &miniGame](const MiniGameResult& result) {
        // Copied before the disposal, because the result may belong to the game.
        const int stars = result.stars;
        miniGame.dispose();
        dispatch(FINISHED, stars);
    });
    miniGame.init(_scene.stageWidth, _scene.stageHeight, Game::getInstance());
}

void MiniGameHost::coinFound(DisplayObject* coin) {
    auto& counter = add<CoinsDisplay>(false);
    counter.setName("coinsDisplay");
    counter.setTouchable(false);
    counter.setPosition(wholeHalf(_scene.stageWidth - counter.width()), COUNTER_TOP * _scene.gfxScale);
    // Without a coin to fly there is nothing to wait for, so the credit is immediate.
    if (!coin) {
        creditCoin(counter);
        return;
    }
    flyCoin(*coin, {counter.x() + counter.getBackWidth() - 15 * _scene.gfxScale, counter.y()},
            std::floor(0.96 * counter.height()));
    // Takes as long as the flight, so the number changes as the coin arrives. The call hangs on
    // the game object and holds the counter by a Ref that creditCoin tests.
    delayedCall(Game::getInstance(), FLIGHT_SECONDS, [counter = Ref(counter)] { creditCoin(counter); });
}

void MiniGameHost::flyCoin(DisplayObject& coin, Point target, double side) {
    // The place has to be converted before adopt, which changes the coin's parent; setting it
    // again afterwards keeps the coin from jumping on the screen.
    const Point place = globalToLocal(coin.parent()->localToGlobal(coin.position()));
    adopt(coin);
    coin.setPosition(place);
    coin.setTouchable(false);
    tween(coin, FLIGHT_SECONDS).position(target.x, target.y).width(side).height(side).alpha(0).onComplete([&coin] {
        coin.dispose();
    });
}

} // namespace quorvane
