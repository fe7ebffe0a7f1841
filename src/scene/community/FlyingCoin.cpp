/*
 * Shows a coin flying into the coins counter and credits it once. The constructor sets up the
 * whole show, and the completion of the flight credits the coin, refreshes the counter and fades
 * everything out. Disposal also ends in credit(), which covers a flight that was cut short.
 */
#include "scene/community/FlyingCoin.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "engine/motion/Tween.h"
#include "part/CounterDisplay.h"
#include "part/FHeader.h"
#include "scene/community/ReviewReward.h"
#include "theme/QuorvaneTheme.h"
#include "utils/PositionSetter.h"

#include <utility>

using namespace engine;

namespace quorvane {
namespace {

constexpr double FLIGHT_SECONDS = 0.7;
constexpr double LINGER_SECONDS = 1;
constexpr double FADE_SECONDS = 0.4;

} // namespace

FlyingCoin::FlyingCoin() {
    setTouchable(false);
    const double inset = 15 * Assets::gfxScale;
    auto& counter = add<CoinsDisplay>(false);
    counter.setPosition(wholeHalf(QuorvaneTheme::stageWidth - counter.getBackWidth()), FHeader::realHeight() + inset);

    Image& coin = addChild(Game::getInstance().assets().makeImage(Key::coin));
    coin.setPosition(wholeHalf(QuorvaneTheme::stageWidth - coin.width()),
                     wholeHalf(QuorvaneTheme::stageHeight - coin.height()));
    const double side = 0.96 * counter.getBackHeight();
    // The coin shrinks to the counter's height and ends `inset` short of its right end. With a
    // counter at x 100, 300 wide, an inset of 15 and a side of 48, it lands at x 337.
    tween(coin, FLIGHT_SECONDS)
        .position(counter.x() + counter.getBackWidth() - inset - side, counter.y())
        .width(side)
        .height(side)
        .alpha(0)
        .onComplete([this, &coin, &counter] {
            coin.dispose();
            // Must come before the refresh, or the counter would still show the old amount.
            credit();
            counter.refreshCoins();
            tween(*this, FADE_SECONDS).alpha(0).delay(LINGER_SECONDS).onComplete([this] { dispose(); });
        });
}

void FlyingCoin::credit() {
    // Both the landing and the later disposal get here; the flag lets only the first one pay.
    if (!std::exchange(_credited, true))
        creditCoins(REWARD_COINS);
}

} // namespace quorvane
