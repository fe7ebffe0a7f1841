/*
 * Turns each act into input for the stage, delivered inside one frame of the runtime, which the
 * frame log measures if there is one. A map of the fingers that are down lets later acts refuse a
 * finger that never touched.
 */
#include "tools/pilot/Hand.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "tools/pilot/FrameLog.h"

namespace pilot {

void Hand::waitFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        runFrame([] {});
}

void Hand::press(int finger, engine::Point position) {
    if (!_stage.localBounds().contains(position))
        throw std::runtime_error("That position is not on the stage");
    _fingersDown[finger] = position;
    runFrame([&] { _stage.press(finger, position); });
}

void Hand::move(int finger, engine::Point position) {
    positionOf(finger) = position;
    runFrame([&] { _stage.move(finger, position); });
}

void Hand::release(int finger, std::optional<engine::Point> position) {
    // The fallback is looked up even when a position is given, so a finger that is not down always
    // throws. The copy outlives the entry erased below.
    const engine::Point last = position.value_or(positionOf(finger));
    _fingersDown.erase(finger);
    runFrame([&] {
        _stage.move(finger, last);
        _stage.release(finger, last);
    });
}

void Hand::tap(int finger, engine::Point position) {
    // Takes two frames, so the game sees the finger down for one update before it lifts.
    press(finger, position);
    release(finger);
}

void Hand::pressKey(engine::KeyCode key) {
    runFrame([&] { _stage.pressKey(key); });
}

void Hand::type(const std::string& text) {
    if (!_stage.focus())
        throw std::runtime_error("No input has the focus");
    runFrame([&] { _stage.typeText(text); });
}

void Hand::runFrame(const std::function<void()>& input) {
    const auto frame = [&] {
        // Input comes before the clock moves, so the same frame's update can react to it.
        input();
        engine::runtime().advance(1.0 / FRAMES_PER_SECOND);
    };
    if (_frameLog)
        _frameLog->measure(frame);
    else
        frame();
}

engine::Point& Hand::positionOf(int finger) {
    const auto found = _fingersDown.find(finger);
    if (found == _fingersDown.end())
        throw std::runtime_error("That finger is not down");
    return found->second;
}

} // namespace pilot
