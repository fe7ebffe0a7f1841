/*
 * Moves a brain under gravity between two walls, and judges from boxes how a brain or a coin ends
 * its fall.
 */
#include "minigame/games/catcher/BrainFlight.h"

#include <utility>

namespace quorvane {

void BrainFlight::update(double seconds) {
    center.x += speedX * seconds;
    center.y += speedY * seconds;
    speedY += gravity * seconds;
}

void BrainFlight::bounceBetween(double leftWall, double rightWall) {
    const double minX = leftWall + size.x / 2;
    const double maxX = rightWall - size.x / 2;
    if (center.x > minX && center.x < maxX)
        return;
    center.x = std::clamp(center.x, minX, maxX);
    speedX = -speedX;
}

// The first call spends the chance of a catch, whatever it returns. With a mouth from 100 to 300,
// a brain 40 wide whose centre is then at 95 is not caught; it shatters, because its box overlaps
// the mouth.
Landing BrainFlight::land(const engine::Rect& mouth, double groundY) {
    if (!std::exchange(firedPick, true) && center.x > mouth.x && center.x < mouth.right())
        return Landing::Caught;
    if (center.y > groundY)
        return Landing::Missed;
    return box().intersects(mouth) ? Landing::Shattered : Landing::Falling;
}

Landing landCoin(const engine::Rect& coin, const engine::Rect& mouth) {
    if (coin.y > mouth.bottom())
        return Landing::Missed;
    const bool inside = coin.y >= mouth.y && coin.x - coin.width > mouth.x && coin.x < mouth.right();
    return inside ? Landing::Caught : Landing::Falling;
}

} // namespace quorvane
