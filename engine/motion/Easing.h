#pragma once

namespace engine {

/// Maps the share of a tween's time that has passed to the share of its way; 0 gives 0 and 1 gives 1.
using Easing = double (*)(double);

namespace ease {

double linear(double t);
double quadIn(double t);
double cubicIn(double t);
double quintIn(double t);
double sineIn(double t);
double circIn(double t);
double expoIn(double t);
double elasticIn(double t);
double bounceIn(double t);
double backIn(double t);

/// An ease-in curve turned into its ease-out and its ease-in-out form.
template <Easing In>
double out(double t) {
    return 1 - In(1 - t);
}

template <Easing In>
double inOut(double t) {
    return t < 0.5 ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

inline constexpr Easing quadOut = out<quadIn>, quadInOut = inOut<quadIn>;
inline constexpr Easing cubicOut = out<cubicIn>, cubicInOut = inOut<cubicIn>;
inline constexpr Easing quintOut = out<quintIn>, quintInOut = inOut<quintIn>;
inline constexpr Easing sineOut = out<sineIn>, sineInOut = inOut<sineIn>;
inline constexpr Easing circOut = out<circIn>, circInOut = inOut<circIn>;
inline constexpr Easing expoOut = out<expoIn>, expoInOut = inOut<expoIn>;
inline constexpr Easing elasticOut = out<elasticIn>, elasticInOut = inOut<elasticIn>;
inline constexpr Easing bounceOut = out<bounceIn>, bounceInOut = inOut<bounceIn>;
inline constexpr Easing backOut = out<backIn>, backInOut = inOut<backIn>;

} // namespace ease
} // namespace engine
