/*
 * Keeps each lane as a ring of car positions and lets at most one coin at a time ride in a gap. In
 * a tick, recycle first moves cars that have left to the back of their queue, which is also where
 * coins are offered; then carryCoin and drive move everything by the same speed, one cell a
 * second, and hits tests the result.
 */
#include "minigame/games/crossroad/Traffic.h"

#include <cmath>

namespace quorvane {
namespace {

constexpr double CAR_WIDTH_CELLS = 0.75;
/// Shares of a car's width and height that do no harm, on each side.
constexpr engine::Point HIT_INSET{0.11, 0.15};
/// In this time the gap roll rises by as much as its whole random range.
constexpr double THINNING_SECONDS = 30;
constexpr int MOST_COINS = 3;
constexpr double COIN_ROLL_ABOVE = 0.8;
constexpr double COIN_DROP_CAR_HEIGHTS = 0.2;
constexpr double COIN_GONE_X = -100;

// The roll is a random share plus time / 30. At the start 4.5 cannot come up, as it needs a roll
// of 1.1; from 33 seconds on it is the only gap left.
double gapCells(double roll) {
    if (roll < 0.4)
        return 1.6;
    if (roll < 0.7)
        return 2.7;
    return roll < 1.1 ? 3.6 : 4.5;
}

// The slot after the last enqueued car holds the one longest in the queue, and it is the next to
// be overwritten. With seven cars, slot 6 is followed by slot 0.
int frontCar(const Traffic::Lane& lane) {
    return (lane.lastEnqueued + 1) % Traffic::NUM_CARS;
}

} // namespace

Traffic::Traffic(const RoadField& field, double carAspect, engine::Point coinSize, engine::Random& random)
    : _field(field), _coinSize(coinSize), _random(random) {
    const double carWidth = std::trunc(CAR_WIDTH_CELLS * field.cellWidth);
    _carSize = {carWidth, carWidth * carAspect};
    for (Lane& lane : _lanes) {
        // The first car starts near the edge it will leave by, and the other six line up behind
        // it, against the driving direction.
        lane.cars[0] = lane.direction < 0 ? 0 : field.width - field.cellWidth;
        for (int car = 1; car < NUM_CARS; ++car)
            enqueueCar(lane, 0);
    }
}

void Traffic::recycle(double time) {
    for (Lane& lane : _lanes) {
        const double x = lane.cars[frontCar(lane)];
        // A car is 0.75 cells wide, so a front bumper a whole cell past the edge means that all of
        // it is out of view.
        if (lane.direction < 0 ? x < -_field.cellWidth : x > _field.width + _field.cellWidth)
            enqueueCar(lane, time);
    }
}

bool Traffic::carryCoin(double seconds, const engine::Rect& brain) {
    if (!_coin)
        return false;
    // The same speed as the cars driving left, which keeps the coin in its gap.
    _coin->x -= _field.cellWidth * seconds;
    const bool taken = _coin->intersects(brain);
    if (taken)
        _isCoinTaken = true;
    if (taken || _coin->x < COIN_GONE_X)
        _coin.reset();
    return taken;
}

void Traffic::drive(double seconds) {
    for (Lane& lane : _lanes)
        for (double& x : lane.cars)
            x += lane.direction * _field.cellWidth * seconds;
}

bool Traffic::hits(const engine::Rect& brain) const {
    return std::ranges::any_of(_lanes, [&](const Lane& lane) {
        return std::ranges::any_of(lane.cars, [&](double x) { return hitBox(lane, x).intersects(brain); });
    });
}

void Traffic::enqueueCar(Lane& lane, double time) {
    const double roll = _random.next() + time / THINNING_SECONDS;
    const double gap = std::trunc(_field.cellWidth * gapCells(roll));
    const double lastX = lane.cars[lane.lastEnqueued];
    // Coins only go to lanes driving left, the way carryCoin moves them. A roll above 0.8 also
    // means a gap of at least 3.6 cells, so there is room.
    if (!_coin && !_isCoinTaken && _coinsOffered < MOST_COINS && lane.direction < 0 && roll > COIN_ROLL_ABOVE) {
        ++_coinsOffered;
        // With the last car at 700 and a gap of 360, the coin's left edge is at 880 and the new
        // car's bumper at 1060.
        _coin = {lastX + gap / 2, _field.rowTop(lane.row) + COIN_DROP_CAR_HEIGHTS * _carSize.y, _coinSize.x,
                 _coinSize.y};
    }
    lane.lastEnqueued = frontCar(lane);
    lane.cars[lane.lastEnqueued] = lastX - lane.direction * gap;
}

engine::Rect Traffic::hitBox(const Lane& lane, double frontX) const {
    const double insetX = std::trunc(HIT_INSET.x * _carSize.x);
    const double insetY = std::trunc(HIT_INSET.y * _carSize.y);
    // The x is the front bumper, so a car driving right has its body to the left of it.
    const double left = lane.direction < 0 ? frontX : frontX - _carSize.x;
    return {left + insetX, _field.rowTop(lane.row) + insetY, _carSize.x - 2 * insetX, _carSize.y - 2 * insetY};
}

} // namespace quorvane
