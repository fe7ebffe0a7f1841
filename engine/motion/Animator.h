#pragma once

#include "engine/motion/Tween.h"

namespace engine {

class Timeline;

/// The shared tween clock: advances every free tween and every timeline once a frame, at the global time scale.
class Animator {
public:
    /// Rounding in a sum of frame lengths must not make something end a whole frame late.
    static constexpr double TOLERANCE_SECONDS = 1e-9;

    Tween& add(std::unique_ptr<Tween> tween) { return *_tweens.emplace_back(std::move(tween)); }
    void add(Timeline& timeline);
    void killTweensOf(const DisplayObject& target);

    double timeScale() const { return _timeScale; }
    void setTimeScale(double scale) { _timeScale = scale; }

    void advance(double seconds);

private:
    void advance(Tween& tween, double seconds);

    std::vector<std::unique_ptr<Tween>> _tweens;
    std::vector<Ref<Timeline>> _timelines;
    double _timeScale = 1;
};

} // namespace engine
