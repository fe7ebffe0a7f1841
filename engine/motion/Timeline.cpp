/*
 * Plays tweens and steps by walking from one item's begin or end to the next until a goal is
 * reached, in either direction. A frame's advance and a jump both go through playFrom, which has
 * stepForward or stepBackward make one change at a time and then settles on the goal. Handlers run
 * in the middle of a walk and may jump, kill or destroy the timeline, so the walk tests its
 * lifetime again after them and holds items by shared pointers.
 */
#include "engine/motion/Timeline.h"

#include "engine/display/Stage.h"
#include "engine/motion/Animator.h"

namespace engine {

/// A tween or a step. Play is a walk over the moments at which items begin and end.
struct Timeline::Item {
    // A step goes straight between Waiting and Done; a tween passes through Running.
    enum class State { Waiting, Running, Done };

    double time;
    std::unique_ptr<Tween> tween;
    std::function<void()> forward;
    std::function<void()> backward;
    State state = State::Waiting;

    // Worked out afresh, as the delay is set by a chained call after tweenAt has made the item.
    double begin() const { return tween ? time + tween->_delay : time; }
    double end() const { return tween ? begin() + tween->_duration : time; }
    /// The moment of its next change going forwards, and of its last one.
    double next() const { return state == State::Waiting ? begin() : end(); }
    double last() const { return state == State::Done ? end() : begin(); }
};

Timeline::Timeline(const Owner& owner) : _owner(owner.lifetime()) {
    stage().animator().add(*this);
}

Timeline::~Timeline() = default;

// The analyser loses the tween's owner inside the aggregate and reports a leak.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
Tween& Timeline::tweenAt(double time, DisplayObject& target, double seconds) {
    return *_items.emplace_back(std::make_shared<Item>(Item{time, std::make_unique<Tween>(target, seconds)}))->tween;
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

void Timeline::callAt(double time, std::function<void()> forward, std::function<void()> backward) {
    _items.push_back(std::make_shared<Item>(Item{time, nullptr, std::move(forward), std::move(backward)}));
}

double Timeline::duration() const {
    double longest = 0;
    for (const auto& item : _items)
        longest = std::max(longest, item->end());
    return longest;
}

void Timeline::playFrom(double time) {
    // A step may jump elsewhere, which replaces the goal of this walk too, or destroy the timeline.
    const Lifetime self = lifetime();
    _goal = std::max(time, 0.0);
    while (self.alive() && isLive()) {
        if (_goal < _position ? stepBackward() : stepForward())
            continue;
        // Play stops at the end: with a duration of 2, a goal of 2.4 becomes 2.
        _goal = _position = std::min(_goal, std::max(duration(), _position));
        showRunningTweens();
        return;
    }
}

bool Timeline::stepForward() {
    std::shared_ptr<Item> due;
    for (const auto& item : _items) {
        if (item->state == Item::State::Done || item->next() > _goal + Animator::TOLERANCE_SECONDS)
            continue;
        // A later item must be due earlier by more than the tolerance to win, so ties go to the
        // one added first.
        if (!due || item->next() < due->next() - Animator::TOLERANCE_SECONDS)
            due = item;
    }
    if (!due)
        return false;

    const Lifetime self = lifetime();
    // An item added after its time had passed must not move the position back.
    _position = std::clamp(due->next(), _position, _goal);
    showRunningTweens();
    if (!self.alive() || !isLive())
        return true;

    if (!due->tween) {
        // Set before the call, as the step may start a walk of its own that would otherwise run it
        // again.
        due->state = Item::State::Done;
        if (due->forward)
            due->forward();
    } else if (due->state == Item::State::Waiting) {
        due->state = Item::State::Running;
        _running.push_back(due);
        due->tween->start();
        due->tween->show(0);
    } else {
        due->state = Item::State::Done;
        std::erase(_running, due);
        due->tween->complete();
    }
    return true;
}

bool Timeline::stepBackward() {
    std::shared_ptr<Item> due;
    for (const auto& item : _items) {
        // An item exactly at the goal stays passed: reversing from 3 to 2 leaves a step at 2 Done.
        if (item->state == Item::State::Waiting || item->last() <= _goal + Animator::TOLERANCE_SECONDS)
            continue;
        if (!due || item->last() > due->last() - Animator::TOLERANCE_SECONDS)
            due = item;
    }
    if (!due)
        return false;

    const Lifetime self = lifetime();
    _position = std::min(due->last(), _position);
    showRunningTweens();
    if (!self.alive() || !isLive())
        return true;

    if (!due->tween) {
        due->state = Item::State::Waiting;
        if (due->backward)
            due->backward();
    } else if (due->state == Item::State::Done) {
        due->state = Item::State::Running;
        // Keeps the list in order of beginning, so where two tweens move the same property the
        // later one still writes last.
        _running.insert(std::ranges::upper_bound(_running, due->begin(), {}, &Item::begin), due);
    } else {
        due->state = Item::State::Waiting;
        std::erase(_running, due);
        // Negative, because 0 would show a tween of zero length at its end.
        due->tween->show(-1);
    }
    return true;
}

void Timeline::showRunningTweens() {
    const Lifetime self = lifetime();
    // Walks a copy, as update handlers may jump and so change the list. An end can be taken up to
    // one tolerance before its time; adding two still shows the exact end value.
    for (const auto& item : std::vector(_running))
        if (self.alive() && isLive())
            item->tween->show(_position - item->begin() + 2 * Animator::TOLERANCE_SECONDS);
}

} // namespace engine
