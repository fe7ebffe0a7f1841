/*
 * Keeps one track per moved value and writes each as a blend of its start and end by the eased
 * progress. The setup calls fill the tracks; then the animator or a timeline calls start once the
 * delay is over, and show with the time elapsed since. Start values are read at the first show
 * unless from() has set them. Once disposed or without its target, the tween ignores those calls.
 */
#include "engine/motion/Tween.h"

#include "engine/display/Stage.h"
#include "engine/motion/Animator.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

/// With less of the way left than this, bending towards a new end value would amplify rounding into a jolt.
constexpr double LEAST_WAY_TO_BEND = 0.01;

} // namespace

Tween& Tween::to(Property property, double end) {
    const auto track = std::ranges::find(_tracks, property, &Track::property);
    if (track == _tracks.end()) {
        _tracks.push_back({property, {}, {}, end, {}});
        return *this;
    }
    // Measured as a distance, since easings that overshoot take progress above 1; at exactly 1 the
    // division below would be by zero. A track without a start needs no bending.
    if (track->start && std::abs(1 - _progress) > LEAST_WAY_TO_BEND) {
        const double now = std::lerp(*track->start, track->end, _progress);
        // Solved so that the present value stays put: from 0 to 100 at progress 0.25 it is 25, and
        // for a new end of 200 the start becomes (25 - 50) / 0.75 = -33.3.
        track->start = (now - end * _progress) / (1 - _progress);
    }
    track->end = end;
    return *this;
}

Tween& Tween::value(double& field, double end) {
    return value([&field] { return field; }, [&field](double value) { field = value; }, end);
}

Tween& Tween::value(std::function<double()> get, std::function<void(double)> set, double end) {
    // Appended without looking for an older track, so naming the same number twice makes two
    // tracks, of which the later writes last.
    _tracks.push_back({Property::Custom, std::move(get), std::move(set), end, {}});
    return *this;
}

Tween& Tween::from() {
    if (!_target)
        return *this;
    for (Track& track : _tracks) {
        // With the target at x = 100, x(0).from() gives start 0 and end 100, and sets x to 0 now,
        // even before a delay.
        track.start = std::exchange(track.end, read(track));
        write(track, *track.start);
    }
    return *this;
}

Tween& Tween::easing(Easing easing) {
    _easing = easing;
    return *this;
}

Tween& Tween::delay(double seconds) {
    _delay = seconds;
    return *this;
}

Tween& Tween::onStart(std::function<void()> handler) {
    if (_target)
        _onStart = {*_target, std::move(handler)};
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> handler) {
    if (_target)
        _onUpdate = {*_target, std::move(handler)};
    return *this;
}

Tween& Tween::onComplete(std::function<void()> handler) {
    if (_target)
        _onComplete = {*_target, std::move(handler)};
    return *this;
}

double Tween::read(const Track& track) const {
    switch (track.property) {
    case Property::X: return _target->x();
    case Property::Y: return _target->y();
    case Property::ScaleX: return _target->scaleX();
    case Property::ScaleY: return _target->scaleY();
    case Property::Rotation: return _target->rotation();
    case Property::Alpha: return _target->alpha();
    case Property::Width: return _target->width();
    case Property::Height: return _target->height();
    case Property::Custom: break;
    }
    return track.get();
}

void Tween::write(const Track& track, double value) const {
    switch (track.property) {
    case Property::X: return _target->setX(value);
    case Property::Y: return _target->setY(value);
    case Property::ScaleX: return _target->setScaleX(value);
    case Property::ScaleY: return _target->setScaleY(value);
    case Property::Rotation: return _target->setRotation(value);
    case Property::Alpha: return _target->setAlpha(value);
    case Property::Width: return _target->setWidth(value);
    case Property::Height: return _target->setHeight(value);
    case Property::Custom: return track.set(value);
    }
}

void Tween::start() {
    _started = true;
    // Runs before the first show, so start values read there include the handler's changes.
    if (isLive())
        _onStart();
}

void Tween::show(double elapsed) {
    if (!isLive())
        return;
    // A duration of 0 gives progress 1 and is not divided by; a negative time gives 0 whatever the
    // duration.
    if (elapsed < 0)
        _progress = 0;
    else
        _progress = elapsed >= _duration ? 1 : _easing(elapsed / _duration);
    for (Track& track : _tracks) {
        if (!track.start)
            track.start = read(track);
        write(track, std::lerp(*track.start, track.end, _progress));
    }
    _onUpdate();
}

// Leaves the tween live, so that a timeline can play it backwards afterwards.
void Tween::complete() {
    if (isLive())
        _onComplete();
}

// An older tween on x and alpha keeps just alpha when the newer one names x. It runs on and
// completes even with no track left. Custom tracks stay, as nothing tells whether two of them move
// the same number.
void Tween::yieldTo(const Tween& newer) {
    std::erase_if(_tracks, [&](const Track& track) {
        return track.property != Property::Custom &&
               std::ranges::find(newer._tracks, track.property, &Track::property) != newer._tracks.end();
    });
}

Tween& tween(DisplayObject& target, double seconds) {
    // The animator owns the tween and destroys it at the end of a frame once it has ended, so the
    // reference must not be kept beyond that.
    return stage().animator().add(std::make_unique<Tween>(target, seconds));
}

void killTweensOf(const DisplayObject& target) {
    stage().animator().killTweensOf(target);
}

double globalTimeScale() {
    return stage().animator().timeScale();
}

void setGlobalTimeScale(double scale) {
    stage().animator().setTimeScale(scale);
}

} // namespace engine
