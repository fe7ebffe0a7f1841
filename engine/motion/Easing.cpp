/*
 * Ease-in curves for a share of time from 0 to 1; the ease-out and in-out forms are mirrored from
 * them, so a change here shows in those too.
 */
#include "engine/motion/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {

double linear(double t) {
    return t;
}

double quadIn(double t) {
    return t * t;
}

double cubicIn(double t) {
    return t * t * t;
}

double quintIn(double t) {
    return t * t * t * t * t;
}

double sineIn(double t) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}

double circIn(double t) {
    return 1 - std::sqrt(1 - t * t);
}

double expoIn(double t) {
    // 2 to the power of -10 is about 0.001, so 0 needs its own case to give exactly 0.
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

double elasticIn(double t) {
    constexpr double PERIOD = 0.3;
    return expoIn(t) * std::cos((t - 1) * 2 * std::numbers::pi / PERIOD);
}

double bounceIn(double t) {
    // Seen from its end the curve is four parabolas, each a quarter as high as the one before.
    const double s = 2.75 * (1 - t);
    const auto arc = [s](double middle, double height) { return height - (s - middle) * (s - middle); };
    if (s < 1)
        return arc(0, 1);
    // For t = 0.5, s is 1.375 and this arc gives 0.25 - 0.125 * 0.125 = 0.234.
    if (s < 2)
        return arc(1.5, 1.0 / 4);
    return s < 2.5 ? arc(2.25, 1.0 / 16) : arc(2.625, 1.0 / 64);
}

double backIn(double t) {
    constexpr double OVERSHOOT = 1.70158;
    // Negative until t is about 0.63, with its lowest value near -0.1.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

} // namespace engine::ease
