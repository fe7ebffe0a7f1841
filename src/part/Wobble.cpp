/*
 * Keeps three phases that grow at slightly different speeds and turns their sines into a pose. The
 * first two phases, wrapped round, are also the positions at which the next call to advance reads
 * the amplitude profile.
 */
#include "part/Wobble.h"

#include <cmath>

namespace quorvane {
namespace {

/// Pixels.
constexpr double TOP_AMP = 3.1;
constexpr double LOWEST_AMP = 0.3;
/// Radians a second.
constexpr double SPEED = 3;

} // namespace

Wobble::Wobble(engine::Random& random)
    : _col(random.next()), _col2(2 * _col + 2 * random.next()), _col3(3 * _col + 2 * random.next()),
      _col2Mul(1 + random.next() / 10), _col3Mul(1 + random.next() / 8) {
    const std::size_t last = _amps.size() - 1;
    for (std::size_t i = 0; i < last; ++i)
        _amps[i] = std::lerp(LOWEST_AMP, TOP_AMP, random.next());
    // Copied before the smoothing, which reads both end entries as neighbours but leaves them as
    // they are.
    _amps[last] = _amps[0] = _amps[last - 1];
    // Takes the edge off jumps between entries: 1, 3, 1 makes the middle one 2.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 1; i < last; ++i)
            _amps[i] = _amps[i] / 2 + (_amps[i - 1] + _amps[i + 1]) / 4;
}

Wobble::Pose Wobble::advance(double seconds) {
    const double amp1 = amplitudeAt(_iter1);
    const double amp2 = amplitudeAt(_iter2);
    const double step = SPEED * seconds;
    const double s1 = std::sin(_col += step);
    const double s2 = std::sin(_col2 += step * _col2Mul);
    const double s3 = std::sin(_col3 += step * _col3Mul);

    // With 16 entries the period is 14, so amplitudeAt reads index 14 at most. The phases must not
    // fall below zero, as a negative position has no index.
    const auto period = static_cast<double>(_amps.size() - 2);
    _iter1 = std::fmod(_col, period);
    _iter2 = std::fmod(_col2, period);
    return {{amp1 * s1, amp2 * s2}, (amp1 + amp2) / 180 * s3, {amp1 / 180 * s3, amp2 / 180 * s2}};
}

double Wobble::amplitudeAt(double position) const {
    const auto index = static_cast<std::size_t>(position);
    // Position 3.25 gives three quarters of entry 3 and one quarter of entry 4.
    return std::lerp(_amps[index], _amps[index + 1], position - std::floor(position));
}

} // namespace quorvane
