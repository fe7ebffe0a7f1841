/*
 * Checks what happens to callbacks when their owner is disposed of, when a listener changes the
 * scene in mid-dispatch and when a callback throws. Most of it runs on the test's own stage and
 * clock. The last test covers a store file that cannot be parsed.
 */
#include "engine/motion/Timeline.h"
#include "engine/runtime/NamedStore.h"
#include "engine/runtime/Worker.h"
#include "tests/engine/StageTest.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Lifetimes = StageTest;
constexpr Event<int> PING{"ping"};

TEST_F(Lifetimes, NothingRegisteredWithADisposedOwnerOrItsChildrenRunsAgain) {
    auto& panel = root.add<Container>();
    auto& child = panel.add<Quad>(100, 100);
    int calls = 0;
    // Touches the child, so that a late call would also show as a use after free.
    const auto count = [&] { child.setX(++calls); };

    tween(child, 1).y(10).onUpdate(count).onComplete(count);
    Timeline timeline(child);
    timeline.callAt(0.5, count);
    delayedCall(child, 0.5, count);
    child.onEnterFrame([&](double) { count(); });
    root.on(PING, child, count);
    child.on(DisplayObject::TOUCH, child, count);
    // Leaves a finger down on the child, so the later move and release have a target that is gone.
    screen.press(0, {50, 50});
    run(0.1);
    Worker worker;
    // The reply is bound to the child while it lives, but may come back after it has been disposed
    // of.
    worker.run([reply = Callback<>(child, count)] { return std::function<void()>(reply); });

    const int callsWhileAlive = calls;
    // Without a call so far, an unchanged count would prove nothing.
    ASSERT_GT(callsWhileAlive, 0);
    panel.dispose();
    // Disposing a second time must do no harm.
    panel.dispose();
    run(2);
    screen.move(0, {60, 60});
    screen.release(0, {60, 60});
    root.dispatch(PING, 1);
    EXPECT_EQ(calls, callsWhileAlive);
}

TEST_F(Lifetimes, AListenerMayDisposeItselfAndItsSiblingsInMidDispatch) {
    auto& first = root.add<Quad>(1, 1);
    auto& second = root.add<Quad>(1, 1);
    std::string heard;
    root.on(PING, first, [&] {
        first.dispose();
        second.dispose();
        first.setName("still in memory");
        // A listener added during a dispatch is not called by it, so "late" is heard first with
        // the 8. The once() listener has had its 7 by then.
        root.on(PING, root, [&] { heard += "late "; });
        heard += "first ";
    });
    root.on(PING, second, [&] { heard += "second "; });
    root.once(PING, root, [&](int value) { heard += std::to_string(value) + " "; });

    root.dispatch(PING, 7);
    run(0.1);
    root.dispatch(PING, 8);
    EXPECT_EQ(heard, "first 7 late ");
}

TEST_F(Lifetimes, AnExceptionGoesToTheHandlerAndTheFrameGoesOn) {
    std::vector<std::string> errors;
    clock.on(Runtime::UNCAUGHT_ERROR, root, [&](const std::string& message) { errors.push_back(message); });
    delayedCall(root, 0, [] { throw std::runtime_error("timer"); });
    tween(root, 0).onComplete([] { throw std::runtime_error("tween"); });
    delayedCall(root, 0, [&] { errors.emplace_back("went on"); });
    run(0.1);
    // The tween was started before the last delayed call but ends after it, since delayed calls
    // run first in the frame.
    EXPECT_EQ(errors, (std::vector<std::string>{"timer", "went on", "tween"}));
}

TEST_F(Lifetimes, ADamagedStoreIsSetAsideAndReadsAsEmpty) {
    const NamedStore store("prefs");
    store.write({{"coins", 5}});
    EXPECT_EQ(store.read()["coins"], 5);

    // The text breaks off after the colon. read() moves the file aside with its bytes unchanged
    // and returns an empty result.
    writeFileAtomically(folder / "prefs.json", "{\"coins\":");
    EXPECT_TRUE(store.read().empty());
    EXPECT_EQ(readFile(folder / "prefs.json.damaged"), "{\"coins\":");
}

} // namespace
} // namespace engine
