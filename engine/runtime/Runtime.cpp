/*
 * Drives the game frame by frame and holds the single runtime that runtime() returns. Each frame
 * delivers background results, moves the time on, runs the delayed calls that are due, then the
 * frame handlers, and lastly frees disposed objects. Callbacks run through guard(), so one that
 * throws a standard exception is counted, logged and dispatched as an event without stopping the
 * others.
 */
#include "engine/runtime/Runtime.h"

#include "engine/runtime/Files.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

/// Keeps rounding in the sum of frame lengths from making a timer a whole frame late.
constexpr double TIMER_TOLERANCE_SECONDS = 1e-7;

Runtime* currentRuntime = nullptr;

} // namespace

Runtime& runtime() {
    if (!currentRuntime)
        throw std::logic_error("No runtime exists");
    return *currentRuntime;
}

Runtime::Runtime(RuntimeOptions options)
    : _options(std::move(options)), _device(std::make_unique<Device>()), _random(_options.seed) {
    if (currentRuntime)
        throw std::logic_error("A runtime exists already");
    _directories = std::make_unique<Directories>(
        Directories::prepare(_options.applicationName, _options.dataDir, _options.applicationDir));
    // Set last, so a constructor that throws leaves no runtime registered.
    currentRuntime = this;
}

Runtime::~Runtime() {
    // Done while runtime() still works, since destructors of these objects may call it.
    _disposed.clear();
    currentRuntime = nullptr;
}

void Runtime::advance(double seconds) {
    seconds = std::clamp(seconds, 0.0, LONGEST_FRAME_SECONDS);
    // Waiting before the results are taken ties them to a frame, however fast the threads were.
    if (_options.virtualClockStart)
        _mailbox.waitForWork();
    for (const auto& deliver : _mailbox.takeResults())
        guard(deliver);

    // Results delivered above still saw the old time, so a call they delay by 0.05 s is already
    // due in a frame of 0.06 s.
    _time += seconds;
    runDelayedCalls();
    runFrameHandlers(seconds);
    // The list is emptied before its objects are destroyed, so a destructor that hands over
    // another object adds to a fresh list, freed a frame later.
    std::exchange(_disposed, {}).clear();
}

std::int64_t Runtime::unixMillis() const {
    // A start of 1000 and 1.5 s of frames give 1001500.
    if (_options.virtualClockStart)
        return *_options.virtualClockStart * 1000 + std::llround(_time * 1000);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

Subscription Runtime::delayedCall(const Owner& owner, double seconds, std::function<void()> function) {
    return schedule(_delayedCalls, {_time + seconds, {owner, std::move(function)}});
}

Subscription Runtime::everyFrame(const Owner& owner, std::function<void(double)> function) {
    return schedule(_frameHandlers, {0, {owner, std::move(function)}});
}

void Runtime::freeAfterFrame(std::unique_ptr<Owner> object) {
    _disposed.push_back(std::move(object));
}

// The message outlasts takeExitRequest(), which clears only the request; a second failure replaces
// the first message.
void Runtime::fail(const std::string& message) {
    _failure = message;
    requestExit();
}

void Runtime::throwIfFailed() const {
    if (_failure)
        throw std::runtime_error(*_failure);
}

Subscription Runtime::schedule(Timers& timers, Timer timer) {
    const auto& added = timers.emplace_back(std::make_shared<Timer>(std::move(timer)));
    return Subscription(std::shared_ptr<bool>(added, &added->active));
}

void Runtime::runDelayedCalls() {
    std::erase_if(_delayedCalls, [](const auto& timer) { return !timer->active || !timer->callback.isLive(); });
    // Due calls are copied out because a callback may schedule more and reallocate the list. Those
    // wait for the next frame, even with a delay of 0.
    Timers due;
    std::ranges::copy_if(_delayedCalls, std::back_inserter(due),
                         [this](const auto& timer) { return timer->dueTime <= _time + TIMER_TOLERANCE_SECONDS; });
    // Calls due at 0.95 and 1.00 run in that order when one frame passes both; equal times keep
    // the order of scheduling.
    std::ranges::stable_sort(due, {}, [](const auto& timer) { return timer->dueTime; });
    for (const auto& timer : due)
        if (std::exchange(timer->active, false))
            guard([&] { timer->callback(0); });
}

void Runtime::runFrameHandlers(double seconds) {
    // Ended handlers are erased only before the loop, which keeps its indexes true. Growth of the
    // vector moves the pointers, not the Timer being called.
    std::erase_if(_frameHandlers, [](const auto& timer) { return !timer->active || !timer->callback.isLive(); });
    // By index: a handler may add handlers, which start with the next frame.
    for (std::size_t i = 0, count = _frameHandlers.size(); i < count; ++i)
        if (const Timer& handler = *_frameHandlers[i]; handler.active)
            guard([&] { handler.callback(seconds); });
}

void Runtime::reportUncaught(const std::string& message) {
    ++_uncaughtErrorCount;
    log("Uncaught error: " + message);
    // An exception from a listener is only logged here, because reporting it would dispatch the
    // event again and could recurse without end.
    try {
        dispatch(UNCAUGHT_ERROR, message);
    } catch (const std::exception& error) {
        log(std::string("The uncaught-error handler failed: ") + error.what());
    }
}

} // namespace engine
