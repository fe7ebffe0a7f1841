/*
 * Turns input into events on the display tree and runs the work of each frame. A finger has an
 * entry in `_touches` from press() until its release or cancellation; update() changes it, takes a
 * snapshot, drops finished touches and sends the snapshot upwards from the touch's target. Keys go
 * to the focused KeyboardTarget first, then to the stage's own listeners if still unused. Since
 * listeners may change the tree, the receivers of an event are collected before the first one
 * runs.
 */
#include "engine/display/Stage.h"

#include "engine/motion/Animator.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

Stage* currentStage = nullptr;

/// Sends an event to `target` and its ancestors below `limit`, as they stand before any listener runs.
template <class Payload>
void bubble(DisplayObject* target, const DisplayObject* limit, Event<Payload> event, const Payload& payload) {
    std::vector<Ref<DisplayObject>> chain;
    for (DisplayObject* object = target; object && object != limit; object = object->parent())
        chain.emplace_back(object);
    // An earlier listener may have destroyed an object of the chain; its reference is then empty
    // and is passed over.
    for (const auto& object : chain)
        if (object)
            runtime().guard([&] { object->dispatch(event, payload); });
}

} // namespace

Stage& stage() {
    if (!currentStage)
        throw std::logic_error("No stage exists");
    return *currentStage;
}

Stage::Stage(int width, int height)
    : Panel(width, height), _animator(std::make_unique<Animator>()), _content(&add<Container>()),
      _nativeLayer(&add<Container>()) {
    if (currentStage)
        throw std::logic_error("A stage exists already");
    currentStage = this;
    _nativeLayer->setName("native");
    setOnStage(true);
    // The animator advances first, so ENTER_FRAME handlers see its results for the same frame.
    runtime().everyFrame(*this, [this](double seconds) {
        _animator->advance(seconds);
        runFrameHandlers(seconds);
    });
}

// stage() still works during freeze(), but throws by the time the members and the base class are
// destroyed.
Stage::~Stage() {
    freeze();
    currentStage = nullptr;
}

void Stage::press(int finger, Point position) {
    // A finger that comes down again without a release would otherwise have two entries, and
    // findTouch() would return the old one.
    if (const Touch* stale = findTouch(finger))
        update(finger, TouchPhase::Cancelled, stale->position);

    DisplayObject* target = hitTest(position);
    if (_focus && !(target && _focus->contains(*target)))
        runtime().guard([this] { clearFocus(); });
    _touches.push_back({finger, TouchPhase::Began, position, position, position, target});
    update(finger, TouchPhase::Began, position);
}

void Stage::move(int finger, Point position) {
    if (const Touch* touch = findTouch(finger); touch && touch->position != position)
        update(finger, TouchPhase::Moved, position);
}

void Stage::release(int finger, Point position) {
    update(finger, TouchPhase::Ended, position);
}

void Stage::cancelTouches() {
    // update() erases the touch before it sends the event, so each pass shortens the list.
    while (!_touches.empty())
        update(_touches.back().id, TouchPhase::Cancelled, _touches.back().position);
}

void Stage::scroll(Point position, double notches) {
    bubble(hitTest(position), nullptr, WHEEL, WheelEvent{notches});
}

void Stage::pressKey(KeyCode key, bool shift) {
    runtime().guard([&] {
        // `used` is shared by all three steps: whoever sets it stops the later ones.
        const KeyEvent event{key, shift};
        if (_focus)
            _keyboardTarget->keyPressed(event);
        if (!event.used)
            dispatch(KEY_DOWN, event);
        if (!event.used && (key == KeyCode::Back || key == KeyCode::Escape))
            dispatch(BACK);
    });
}

void Stage::typeText(const std::string& text) {
    if (_focus)
        runtime().guard([&] { _keyboardTarget->textTyped(text); });
}

void Stage::captureTouch(int finger, DisplayObject& captor) {
    Touch* touch = findTouch(finger);
    if (!touch)
        return;
    // The phase is Cancelled only in the copy that is sent; the touch itself goes on for the
    // captor.
    const TouchPhase phase = std::exchange(touch->phase, TouchPhase::Cancelled);
    const TouchEvent cancellation{_touches};
    touch->phase = phase;
    const Ref<DisplayObject> former = std::exchange(touch->target, captor);
    bubble(former.get(), &captor, TOUCH, cancellation);
}

void Stage::setFocus(DisplayObject& object, KeyboardTarget& target) {
    if (_focus.get() == &object)
        return;
    clearFocus();
    _focus = object;
    _keyboardTarget = &target;
    target.focusChanged(true);
}

void Stage::clearFocus() {
    // Emptied before the callback, so a nested clearFocus() does nothing. If the focused object is
    // gone, the reference is empty and its KeyboardTarget is not called.
    if (std::exchange(_focus, {}))
        _keyboardTarget->focusChanged(false);
}

Touch* Stage::findTouch(int finger) {
    const auto found = std::ranges::find(_touches, finger, &Touch::id);
    return found == _touches.end() ? nullptr : &*found;
}

void Stage::update(int finger, TouchPhase phase, Point position) {
    Touch* touch = findTouch(finger);
    if (!touch)
        return;
    // One finger changes at a time, so listeners can tell it from the others by its phase.
    for (Touch& other : _touches)
        other.phase = TouchPhase::Stationary;
    touch->phase = phase;
    touch->previous = std::exchange(touch->position, position);

    // The copy still holds an ended touch, which `_touches` loses before any listener runs. The
    // target is read before the erase, which may leave `touch` invalid.
    const TouchEvent event{_touches};
    DisplayObject* target = touch->target.get();
    std::erase_if(_touches, [](const Touch& each) { return !each.isDown(); });
    bubble(target, nullptr, TOUCH, event);
}

void Stage::runFrameHandlers(double seconds) {
    std::vector<Ref<DisplayObject>> due;
    collectFrameHandlers(*this, due);
    // A handler may remove or destroy objects that are still due, hence the second look at each.
    for (const auto& object : due)
        if (object && object->isOnStage())
            runtime().guard([&] { object->dispatch(ENTER_FRAME, seconds); });
}

void Stage::collectFrameHandlers(DisplayObject& object, std::vector<Ref<DisplayObject>>& found) {
    if (object._wantsFrames)
        found.emplace_back(object);
    if (const Container* container = object.asContainer())
        for (int i = 0; i < container->numChildren(); ++i)
            collectFrameHandlers(container->childAt(i), found);
}

} // namespace engine
