/*
 * Converts a finger's distance from its starting point and its smoothed speed into a clamped time
 * scale. begin() stores the point and time that move() and end() measure from, so it has to come
 * first.
 */
#include "scene/ending/TimeDrag.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr double DISTANCE_GAIN = 4;
constexpr double SPEED_GAIN = 180;
constexpr double LOWEST_SCALE = -1.8;
constexpr double HIGHEST_SCALE = 10;
constexpr double LOWEST_BLOCKED_SCALE = 0.05;
constexpr double HIGHEST_BLOCKED_SCALE = 6;

constexpr double LONGEST_TAP_SECONDS = 0.25;
constexpr double LONGEST_TAP_DISTANCE = 0.1;

} // namespace

void TimeDrag::begin(double x, double time) {
    _lastTouchStartX = x;
    _lastTouchStartTime = time;
}

double TimeDrag::move(double previousX, double x) {
    // Averaging with the previous value halves older movement at each call: from rest, two steps
    // of 0.01 to the left give 0.005, then 0.0075.
    _lastSpeed = (previousX - x + _lastSpeed) / 2;
    const double scale = DISTANCE_GAIN * (_lastTouchStartX - x) + SPEED_GAIN * _lastSpeed;
    return _blockBackTimeScale ? std::clamp(scale, LOWEST_BLOCKED_SCALE, HIGHEST_BLOCKED_SCALE)
                               : std::clamp(scale, LOWEST_SCALE, HIGHEST_SCALE);
}

bool TimeDrag::end(double x, double time) {
    cancel();
    return time - _lastTouchStartTime < LONGEST_TAP_SECONDS && _lastTouchStartX - x < LONGEST_TAP_DISTANCE;
}

} // namespace quorvane
