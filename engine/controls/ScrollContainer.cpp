/*
 * Scrolls content by moving a container inside a clipped viewport. Touches go through
 * handleTouch() and follow(), which move the content with the finger and leave a velocity behind
 * on release; glide() then uses that up frame by frame and pulls the content back from beyond its
 * ends. Every movement passes through moveTo(), which also restarts the clock that
 * updateScrollBar() uses to fade the bar. Positions grow downwards from 0 at the top to
 * maxScrollPosition().
 */
#include "engine/controls/ScrollContainer.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"

#include <cmath>

namespace engine {
namespace {

constexpr double DRAG_THRESHOLD_INCHES = 0.05;
constexpr double WHEEL_NOTCH_INCHES = 0.4;
/// A list that glides faster than this is caught by a touch, which then is no tap.
constexpr double CATCH_INCHES_PER_SECOND = 0.5;
constexpr double REST_INCHES_PER_SECOND = 0.04;
// Only the samples of this last stretch decide how fast a throw is.
constexpr double THROW_WINDOW_SECONDS = 0.1;
/// Decay rates, per second.
constexpr double FRICTION = 2.5;
constexpr double EDGE_FRICTION = 30;
constexpr double SPRING_BACK = 12;
/// The share of a drag that the content follows beyond its ends.
constexpr double ELASTICITY = 0.33;
constexpr double BAR_LINGER_SECONDS = 0.8;
constexpr double BAR_FADE_SECONDS = 0.3;

// Keeps gestures the same physical size on all screens: at 160 dots per inch, the drag threshold
// of 0.05 inches is 8 units.
double inches(double length) {
    return length * runtime().dotsPerInch();
}

} // namespace

ScrollContainer::ScrollContainer(double width, double height)
    : Panel(width, height), _viewport(&add<Container>()), _content(&_viewport->add<Container>()) {
    setClipContent(true);
    on(TOUCH, *this, [this](const TouchEvent& event) { handleTouch(event); });
    on(WHEEL, *this,
       [this](const WheelEvent& wheel) { setScrollPosition(_position - wheel.notches * inches(WHEEL_NOTCH_INCHES)); });
    onEnterFrame([this](double seconds) {
        if (!_drag)
            glide(seconds);
        updateScrollBar(seconds);
    });
}

void ScrollContainer::setClipContent(bool clip) {
    _clipContent = clip;
    // The rectangle is a copy of the current bounds, so onResize() has to set it again.
    _viewport->setClipRect(clip ? std::optional(localBounds()) : std::nullopt);
}

double ScrollContainer::maxScrollPosition() const {
    // Content 1000 high in a window of 400 scrolls as far as 600. Content that fits gives 0.
    const double contentHeight = _contentHeight ? *_contentHeight : _content->localBounds().bottom();
    return std::max(0.0, contentHeight - localBounds().height);
}

void ScrollContainer::setScrollPosition(double position) {
    _velocity = 0;
    moveTo(std::clamp(position, 0.0, maxScrollPosition()));
}

void ScrollContainer::addScrollBar() {
    if (const auto& factory = stage().theme().scrollThumbFactory) {
        _thumb = &addChild(factory());
        _thumb->setTouchable(false);
        _thumb->setAlpha(0);
    }
}

DisplayObject* ScrollContainer::hitTestContent(Point point) {
    // Content scrolled out of the window must not take touches there.
    return localBounds().contains(point) ? Panel::hitTestContent(point) : nullptr;
}

void ScrollContainer::handleTouch(const TouchEvent& event) {
    const Touch* touch = _drag ? event.touchWithId(_drag->finger) : nullptr;
    if (!touch || touch->phase == TouchPhase::Began) {
        _drag.reset();
        touch = event.touchOn(*this, TouchPhase::Began);
        if (!touch)
            return;
        // Touching stops the glide in any case. If it was fast, the drag starts out as scrolling,
        // without a threshold, and captures the touch so that the row below sees no tap.
        const bool caught = std::abs(std::exchange(_velocity, 0)) > inches(CATCH_INCHES_PER_SECOND);
        _drag = Drag{touch->id, globalToLocal(touch->position).y, _position, caught};
        if (caught)
            stage().captureTouch(touch->id, *this);
    }

    if (touch->phase == TouchPhase::Stationary)
        return;
    follow(*_drag, *touch);
    if (touch->isDown())
        return;
    // follow() has just added a sample, so the list is not empty. After a rest longer than the
    // window only that one is left, the times are equal, and there is no throw.
    const Sample first = _drag->recent.front();
    const Sample last = _drag->recent.back();
    // A finger moving up from 300 to 240 in 0.1 seconds gives 600 units a second, towards the end
    // of the content.
    if (_drag->scrolling && touch->phase == TouchPhase::Ended && last.time > first.time)
        _velocity = (first.y - last.y) / (last.time - first.time);
    _drag.reset();
}

void ScrollContainer::follow(Drag& drag, const Touch& touch) {
    const double y = globalToLocal(touch.position).y;
    drag.recent.push_back({runtime().time(), y});
    // Ends at the latest at the sample just added, so the list never runs empty.
    while (drag.recent.front().time < runtime().time() - THROW_WINDOW_SECONDS)
        drag.recent.pop_front();

    const double end = maxScrollPosition();
    if (!drag.scrolling) {
        const double threshold = inches(DRAG_THRESHOLD_INCHES);
        if (end == 0 || !touch.isDown() || std::abs(y - drag.startY) < threshold)
            return;
        drag.scrolling = true;
        // Takes the threshold out of the distance, so the content does not jump when scrolling
        // begins. With a threshold of 8, a finger going from 100 to 90 moves the start to 92 and
        // scrolls by 2.
        drag.startY += std::copysign(threshold, y - drag.startY);
        stage().captureTouch(touch.id, *this);
    }
    const double wanted = drag.startPosition + drag.startY - y;
    // Within the ends both values are equal. With an end of 600, a wanted position of 700 becomes
    // 633.
    moveTo(std::lerp(std::clamp(wanted, 0.0, end), wanted, ELASTICITY));
}

void ScrollContainer::glide(double seconds) {
    // A list resting at its top leaves here without having its content measured.
    if (_velocity == 0 && _position == 0)
        return;
    const double nearest = std::clamp(_position, 0.0, maxScrollPosition());
    const double overshoot = _position - nearest;
    if (_velocity == 0 && overshoot == 0)
        return;

    const double friction = overshoot == 0 ? FRICTION : EDGE_FRICTION;
    const double decay = std::exp(-friction * seconds);
    // The exact distance under exponential decay, so a throw hardly depends on the frame rate. At
    // 1000 units a second it runs about 400 units in all, but only about 33 beyond an end, where
    // friction is higher.
    const double travelled = _velocity * (1 - decay) / friction;
    _velocity = std::abs(_velocity) < inches(REST_INCHES_PER_SECOND) ? 0 : _velocity * decay;
    // An overshoot below half a unit is dropped, so the spring comes to rest exactly on the end.
    moveTo(nearest + travelled + (std::abs(overshoot) < 0.5 ? 0 : overshoot * std::exp(-SPRING_BACK * seconds)));
}

void ScrollContainer::moveTo(double position) {
    _position = position;
    // The content sits on whole units, while `_position` keeps the fraction so that slow movement
    // still adds up.
    _content->setY(-std::round(position));
    _secondsAtRest = 0;
}

void ScrollContainer::updateScrollBar(double seconds) {
    if (!_thumb)
        return;
    _secondsAtRest += seconds;
    // At least 1 for the first 0.8 seconds of rest, 0.5 after 0.95 seconds, and 0 from 1.1 seconds
    // on.
    const double alpha = 1 - (_secondsAtRest - BAR_LINGER_SECONDS) / BAR_FADE_SECONDS;
    const double end = alpha > 0 ? maxScrollPosition() : 0;
    _thumb->setAlpha(end > 0 ? alpha : 0);
    if (end == 0)
        return;
    const Rect view = localBounds();
    // The thumb takes the share of the window that the window takes of the content: 400 of 1000
    // gives 160. It is never shorter than three times its width.
    const double length = std::max(view.height * view.height / (view.height + end), 3 * _thumb->width());
    _thumb->setHeight(length);
    _thumb->setPosition(view.width - _thumb->width() - stage().theme().scrollBarRightMargin,
                        (view.height - length) * std::clamp(_position / end, 0.0, 1.0));
}

} // namespace engine
