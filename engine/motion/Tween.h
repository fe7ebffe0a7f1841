#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/motion/Easing.h"

namespace engine {

/// Moves properties of a display object to end values over time. It is set up by chained calls,
/// `tween(card, 0.5).x(100).alpha(1).easing(ease::backOut)`, takes its start values when its delay is over, and ends
/// with its target. Hold a Ref<Tween> to steer it later; the Ref reads as null once the tween has finished.
class Tween final : public Owner {
public:
    enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, Width, Height, Custom };

    Tween(DisplayObject& target, double seconds) : _target(target), _duration(seconds) {}

    // Naming a property again changes its end value, also while the tween runs and without a jump.
    Tween& x(double end) { return to(Property::X, end); }
    Tween& y(double end) { return to(Property::Y, end); }
    Tween& position(double endX, double endY) { return x(endX).y(endY); }
    Tween& scaleX(double end) { return to(Property::ScaleX, end); }
    Tween& scaleY(double end) { return to(Property::ScaleY, end); }
    Tween& scale(double end) { return scaleX(end).scaleY(end); }
    Tween& rotation(double end) { return to(Property::Rotation, end); }
    Tween& alpha(double end) { return to(Property::Alpha, end); }
    Tween& width(double end) { return to(Property::Width, end); }
    Tween& height(double end) { return to(Property::Height, end); }
    /// Any other number; `field` must live as long as the target.
    Tween& value(double& field, double end);
    Tween& value(std::function<double()> get, std::function<void(double)> set, double end);

    /// Turns the tween round: the values named so far are taken on at once, and it moves back to the present ones.
    Tween& from();
    Tween& easing(Easing easing);
    Tween& delay(double seconds);

    // The handlers are owned by the target, so they may use it and its ancestors.
    Tween& onStart(std::function<void()> handler);
    Tween& onUpdate(std::function<void()> handler);
    Tween& onComplete(std::function<void()> handler);

    /// Stops where it is, without completing.
    void kill() { endLifetime(); }

private:
    friend class Animator;
    friend class Timeline;

    struct Track {
        Property property;
        std::function<double()> get;
        std::function<void(double)> set;
        double end;
        std::optional<double> start;
    };

    Tween& to(Property property, double end);
    double read(const Track& track) const;
    void write(const Track& track, double value) const;
    bool isLive() const { return !isDisposed() && _target; }
    void start();
    void show(double elapsed);
    void complete();
    void yieldTo(const Tween& newer);

    Ref<DisplayObject> _target;
    std::vector<Track> _tracks;
    double _duration;
    double _delay = 0;
    double _age = 0;
    double _progress = 0;
    bool _started = false;
    Easing _easing = ease::linear;
    Callback<> _onStart;
    Callback<> _onUpdate;
    Callback<> _onComplete;
};

/// Starts a tween on the shared tween clock. When it begins, it takes its properties over from older running tweens of
/// the same target.
Tween& tween(DisplayObject& target, double seconds);
void killTweensOf(const DisplayObject& target);

/// The speed of all tweens and timelines; negative plays them backwards.
double globalTimeScale();
void setGlobalTimeScale(double scale);

} // namespace engine
