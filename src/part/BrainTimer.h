#pragma once

#include "engine/display/Container.h"

namespace engine {
class Image;
}

namespace quorvane {

class Assets;
class ParticleSpray;

/// The clock of a question: a brain whose filling drips away. It counts frames, so it stands still whenever the game
/// does.
class BrainTimer final : public engine::Container {
public:
    static constexpr engine::Event<> EVENT_TIME_UP{"event-time-up"};

    explicit BrainTimer(double limitSeconds) : _timeLimit(limitSeconds), _timeLeft(limitSeconds) {}

    /// Builds the picture; needed before anything else.
    void init(double height, const Assets& assets);

    /// Runs from the full time.
    void start();
    void pause();
    void resume();
    /// Stops and looks full; the time left stays as it is.
    void reset();
    bool running() const { return _frames.isActive(); }

private:
    void advance(double seconds);

    double _timeLimit;
    double _timeLeft;
    double _fullScaleY = 1;
    engine::Image* _filling = nullptr;
    ParticleSpray* _spray = nullptr;
    engine::Subscription _frames;
};

} // namespace quorvane
