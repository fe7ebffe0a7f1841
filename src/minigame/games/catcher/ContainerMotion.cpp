/*
 * Cuts each frame at the borders of fixed steps of 1/60 second. Held arrows change the speed as a
 * step begins, friction as it ends, and the position slides by every slice between. A step that a
 * frame leaves unfinished continues in the next one.
 */
#include "minigame/games/catcher/ContainerMotion.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr double STEP_SECONDS = 1.0 / 60;
/// What rounding leaves over of a frame must not begin another step.
constexpr double TOLERANCE_SECONDS = 1e-9;
constexpr double SPEED_LIMIT_WIDTHS_PER_SECOND = 4;
constexpr double SPEED_CHANGE_DIVISOR = 36;
constexpr double FRICTION_PER_SECOND = 6.5;
constexpr double REBOUND = -0.33;

} // namespace

ContainerMotion::ContainerMotion(double containerWidth, double areaWidth)
    : _minX(containerWidth / 2), _maxX(areaWidth - containerWidth / 2),
      _speedLimit(SPEED_LIMIT_WIDTHS_PER_SECOND * areaWidth), _x(areaWidth / 2) {}

void ContainerMotion::setHeldArrows(bool left, bool right) {
    _leftHeld = left;
    _rightHeld = right;
}

void ContainerMotion::advance(double seconds) {
    while (seconds > TOLERANCE_SECONDS) {
        if (_secondsLeftInStep <= TOLERANCE_SECONDS) {
            _secondsLeftInStep = STEP_SECONDS;
            if (_leftHeld)
                goLeft();
            // With both arrows held the pushes nearly cancel: from rest, 1/1296 of the limit
            // remains, to the right.
            if (_rightHeld)
                goRight();
        }
        const double slice = std::min(seconds, _secondsLeftInStep);
        slide(slice);
        seconds -= slice;
        _secondsLeftInStep -= slice;
        if (_secondsLeftInStep <= TOLERANCE_SECONDS)
            _speed *= 1 - FRICTION_PER_SECOND * STEP_SECONDS;
    }
}

void ContainerMotion::updateSpeed(int direction) {
    // Closes 1/36 of the gap to the limit, so the push is strongest against the current direction
    // and fades near full speed.
    _speed += (direction * _speedLimit - _speed) / SPEED_CHANGE_DIVISOR;
    _speed = std::clamp(_speed, -_speedLimit, _speedLimit);
}

void ContainerMotion::slide(double seconds) {
    const double wanted = _x + _speed * seconds;
    _x = std::clamp(wanted, _minX, _maxX);
    // Inside the range clamp returns the same value, so a difference means a side was hit. A speed
    // of 300 then becomes -99.
    if (_x != wanted)
        _speed *= REBOUND;
}

} // namespace quorvane
