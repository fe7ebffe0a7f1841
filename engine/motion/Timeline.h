#pragma once

#include "engine/motion/Tween.h"

#include <map>

namespace engine {

/// A show of tweens, steps and labels at set times, in seconds from its start. It plays from the next frame on the
/// shared tween clock, until its owner is disposed or the timeline itself destroyed. However it gets to a position, by
/// playing, jumping or reversing, everything on the way happens in order, so the state there is always the same.
class Timeline final : public Owner {
public:
    explicit Timeline(const Owner& owner);
    ~Timeline() override;

    /// A tween that begins at `time` (plus its delay).
    Tween& tweenAt(double time, DisplayObject& target, double seconds);
    /// `forward` runs when play passes `time`, and `backward` when reverse play does. Either may be empty. Things at
    /// the same time happen in the order in which they were added.
    void callAt(double time, std::function<void()> forward, std::function<void()> backward = {});
    void addLabel(const std::string& label, double time) { _labels[label] = time; }
    double labelTime(const std::string& label) const { return _labels.at(label); }

    double position() const { return _position; }
    /// The time at which the last thing on it ends.
    double duration() const;

    /// Jumps there at once, running every step passed over, and plays on.
    void playFrom(double time);
    void playFrom(const std::string& label) { playFrom(labelTime(label)); }
    /// Stops for good, where it is.
    void kill() { endLifetime(); }

private:
    friend class Animator;
    struct Item;

    void advance(double seconds) { playFrom(_position + seconds); }
    bool isLive() const { return !isDisposed() && _owner.alive(); }
    bool stepForward();
    bool stepBackward();
    void showRunningTweens();

    Lifetime _owner;
    std::vector<std::shared_ptr<Item>> _items;
    /// The tweens under way, in the order in which they began.
    std::vector<std::shared_ptr<Item>> _running;
    std::map<std::string, double> _labels;
    double _position = 0;
    double _goal = 0;
};

} // namespace engine
