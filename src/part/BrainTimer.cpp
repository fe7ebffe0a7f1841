/*
 * Counts a time limit down by the seconds of each frame and shows the share left as the height of
 * the filling, with a spray of droplets below. The frame subscription doubles as the running flag,
 * so pausing means cancelling it.
 */
#include "part/BrainTimer.h"

#include "core/Assets.h"
#include "game/effects/ParticleSpray.h"

#include <cmath>

using namespace engine;

namespace quorvane {
namespace {

/// No droplet starts in this last stretch of the time.
constexpr double DRY_SECONDS = 0.8;
constexpr double LEAST_DROPLETS_PER_SECOND = 2;

} // namespace

void BrainTimer::init(double height, const Assets& assets) {
    _filling = &addChild(assets.makeImage(Key::white));
    Image& outline = addChild(assets.makeImage(Key::brain_outline));
    outline.scaleToHeight(height);

    _filling->setName("filling");
    // With the pivot on the lower edge, scaling in y makes the level sink towards the bottom.
    _filling->setPivot(0, _filling->localBounds().height);
    _filling->setSize(0.98 * outline.width(), height - 2);
    _filling->setPosition(0.01 * outline.width(), height - 1);
    _fullScaleY = _filling->scaleY();

    _spray = &add<ParticleSpray>(assets);
    _spray->setPosition(0.6 * outline.width(), 0.97 * height);
}

void BrainTimer::start() {
    _timeLeft = _timeLimit;
    resume();
}

void BrainTimer::pause() {
    _spray->stop();
    _frames.cancel();
}

void BrainTimer::resume() {
    if (_timeLeft > DRY_SECONDS)
        _spray->start(_timeLeft - DRY_SECONDS);
    // A second subscription would make the time run twice as fast.
    if (!running())
        _frames = onEnterFrame([this](double seconds) { advance(seconds); });
}

void BrainTimer::reset() {
    _filling->setScaleY(_fullScaleY);
    pause();
}

void BrainTimer::advance(double seconds) {
    _timeLeft = std::max(_timeLeft - seconds, 0.0);
    const double share = _timeLeft > 0 ? _timeLeft / _timeLimit : 0;
    _filling->setScaleY(share * _fullScaleY);
    // Strongest at half time: a share of 0.5 gives half the base rate plus 2, a share of 1 just 2.
    _spray->emissionRate = ParticleSpray::EMISSION_RATE_BASE * (0.5 - std::abs(0.5 - share)) + LEAST_DROPLETS_PER_SECOND;
    if (_timeLeft > 0)
        return;
    // Stops before dispatching, so that a listener may call start() at once.
    pause();
    dispatch(EVENT_TIME_UP);
}

} // namespace quorvane
