/*
 * Drives free tweens and timelines by scaled frame time. A frame walks the tweens present at its
 * start, then the timelines, and sweeps out the ended ones last, so handlers can add or kill
 * without disturbing the walk. A tween waits out its delay, takes its properties over from older
 * ones, then starts, shows and completes.
 */
#include "engine/motion/Animator.h"

#include "engine/motion/Timeline.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void Animator::add(Timeline& timeline) {
    _timelines.emplace_back(timeline);
}

void Animator::killTweensOf(const DisplayObject& target) {
    for (const auto& tween : _tweens)
        if (tween->_target.get() == &target)
            tween->kill();
}

void Animator::advance(double seconds) {
    const double scaled = seconds * _timeScale;
    // By index: handlers add tweens and timelines, which start with the next frame.
    const std::size_t tweenCount = _tweens.size();
    const std::size_t timelineCount = _timelines.size();
    for (std::size_t i = 0; i < tweenCount; ++i)
        runtime().guard([&] { advance(*_tweens[i], scaled); });
    for (std::size_t i = 0; i < timelineCount; ++i)
        if (Timeline* timeline = _timelines[i].get())
            runtime().guard([&] { timeline->advance(scaled); });

    std::erase_if(_tweens, [](const auto& tween) { return !tween->isLive(); });
    std::erase_if(_timelines, [](const auto& timeline) { return !timeline; });
}

void Animator::advance(Tween& tween, double seconds) {
    if (!tween.isLive())
        return;
    tween._age = std::max(tween._age + seconds, 0.0);
    // With a delay of 0.5 and an age of 0.75 this is 0.25. It can fall below 0 again when time
    // runs backwards.
    const double elapsed = tween._age - tween._delay + TOLERANCE_SECONDS;
    if (!tween._started) {
        if (elapsed < 0)
            return;
        for (const auto& other : _tweens)
            if (other->_started && other->_target.get() == tween._target.get())
                other->yieldTo(tween);
        tween.start();
    }

    tween.show(elapsed);
    if (elapsed >= tween._duration && tween.isLive()) {
        // Killed first, so the handler finds the tween ended; the object itself lasts until the
        // sweep.
        tween.kill();
        tween._onComplete();
    }
}

} // namespace engine
