/*
 * Picks one act at random, weighted by percent, and carries it out through a hand of its own.
 * Targets come either from the nodes visible at that moment or from anywhere on the stage. All
 * choices draw on one seeded source, so the order of the draws is part of what a seed reproduces.
 */
#include "tools/pilot/Monkey.h"

#include "engine/display/Stage.h"
#include "tools/pilot/Nodes.h"

namespace pilot {
namespace {

using engine::KeyCode;

constexpr KeyCode KEYS[] = {KeyCode::Back, KeyCode::Escape, KeyCode::Enter, KeyCode::Backspace,
                            KeyCode::Left, KeyCode::Right,  KeyCode::Up,    KeyCode::Down};

constexpr const char* TEXTS[] = {
    "a",
    "Anna",
    "Žluťoučký kůň",
    "Größe",
    " ",
    "42",
    "anna@example.org",
    "'; -- %_\\\"",
    "<b>&:{0}",
    "🥊\n\t",
    "A sentence that is a good deal longer than most of the fields in the game have room for."};

constexpr int LONGEST_WAIT_FRAMES = 60;
constexpr int MOST_DRAG_STEPS = 10;

} // namespace

void Monkey::act() {
    const int percent = _random.below(100);
    // Without a focus these 30 percent fall through to the next branch: a 12 types when an input
    // has the focus and otherwise taps on something, which then has a share of 50 percent instead
    // of 20.
    if (percent < 30 && _stage.focus())
        _hand.type(pick(TEXTS));
    else if (percent < 50)
        _hand.tap(0, onSomething());
    else if (percent < 66)
        _hand.tap(0, anywhere());
    else if (percent < 70)
        tapWithTwoFingers();
    else if (percent < 80)
        drag();
    else if (percent < 86)
        _hand.pressKey(pick(KEYS));
    else
        _hand.waitFrames(1 + _random.below(LONGEST_WAIT_FRAMES));
}

engine::Point Monkey::anywhere() {
    // Braces evaluate from left to right, so x always takes the earlier number.
    return {_random.next() * _stage.stageWidth(), _random.next() * _stage.stageHeight()};
}

/// Half of the time on a control, which taps spread evenly would seldom find.
engine::Point Monkey::onSomething() {
    std::vector<engine::Point> all;
    std::vector<engine::Point> controls;
    for (const Node& node : visibleNodes(_stage)) {
        // The hand throws for a point beside the stage, so nodes without a usable centre are left
        // out.
        if (node.shown.isEmpty() || !_stage.localBounds().contains(node.shown.center()))
            continue;
        all.push_back(node.shown.center());
        engine::NodeInfo info;
        node.object->describe(info);
        // Asks whether the node reports this state at all, so a disabled control counts too.
        if (info.enabled)
            controls.push_back(node.shown.center());
    }
    if (!controls.empty() && _random.below(2) == 0)
        return pick(controls);
    return all.empty() ? anywhere() : pick(all);
}

void Monkey::drag() {
    const engine::Point from = anywhere();
    const engine::Point way = anywhere() - from;
    const int steps = 1 + _random.below(MOST_DRAG_STEPS);
    _hand.press(0, from);
    // Four steps over 100 pixels visit 25, 50, 75 and 100; the last step lands exactly on the end.
    for (int step = 1; step <= steps; ++step)
        _hand.move(0, {from.x + way.x * step / steps, from.y + way.y * step / steps});
    _hand.release(0);
}

void Monkey::tapWithTwoFingers() {
    _hand.press(0, onSomething());
    // Chosen after the first press has had its frame, so it sees what that press changed.
    _hand.press(1, onSomething());
    const int first = _random.below(2);
    _hand.release(first);
    _hand.release(1 - first);
}

} // namespace pilot
