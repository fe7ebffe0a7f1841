#pragma once

#include "engine/runtime/Device.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Mailbox.h"
#include "engine/runtime/Random.h"

#include <optional>
#include <string>

namespace engine {

struct Directories;

struct RuntimeOptions {
    /// Puts all of the player's folders under this one; empty means the XDG base directories.
    std::string dataDir;
    /// The installed files; empty means share/<applicationName> beside the program's folder.
    std::string applicationDir;
    std::string applicationName = "quorvane";
    std::uint64_t seed = 1;
    /// When set, the clock is virtual: it starts at this Unix time, moves only with the frames, and every frame waits
    /// for the background work in flight.
    std::optional<std::int64_t> virtualClockStart;
    double dotsPerInch = 220;
    bool offline = false;
};

/// The frame loop's core: the clocks, chance, timers, results of background work and uncaught errors. One exists at a
/// time, and all of it is used on the game's thread only.
class Runtime final : public EventDispatcher {
public:
    /// Carries the message of an exception that left a callback.
    static constexpr Event<std::string> UNCAUGHT_ERROR{"uncaught-error"};
    static constexpr Event<> ACTIVATE{"activate"};
    static constexpr Event<> DEACTIVATE{"deactivate"};
    /// The program is about to end normally: the last chance to write to disk.
    static constexpr Event<> EXITING{"exiting"};

    /// A longer frame counts as this long, so that a stall never makes anything jump far.
    static constexpr double LONGEST_FRAME_SECONDS = 1.0 / 15;

    /// Creates the player's folders; throws when they cannot be written.
    explicit Runtime(RuntimeOptions options);
    ~Runtime() override;

    /// One frame: delivers results, runs due timers and the frame handlers, then frees what was disposed.
    void advance(double seconds);

    /// Seconds of frames since the start.
    double time() const { return _time; }
    std::int64_t unixMillis() const;
    Random& random() { return _random; }

    /// Runs on the first frame at least `seconds` from now, whatever the tween time scale.
    Subscription delayedCall(const Owner& owner, double seconds, std::function<void()> function);
    /// Runs on every frame with its length in seconds. Display objects use onEnterFrame() instead.
    Subscription everyFrame(const Owner& owner, std::function<void(double)> function);

    PendingWork beginWork() { return _mailbox.beginWork(); }
    /// Keeps a disposed object's memory until the end of the frame.
    void freeAfterFrame(std::unique_ptr<Owner> object);

    /// Runs `function`, turning an exception into an uncaught error.
    template <class Function>
    void guard(Function&& function) {
        try {
            function();
        } catch (const std::exception& error) {
            reportUncaught(error.what());
        }
    }
    int uncaughtErrorCount() const { return _uncaughtErrorCount; }

    const Directories& directories() const { return *_directories; }
    double dotsPerInch() const { return _options.dotsPerInch; }
    bool isOffline() const { return _options.offline; }
    Device& device() { return *_device; }
    void setDevice(std::unique_ptr<Device> device) { _device = std::move(device); }

    void requestExit() { _exitRequested = true; }
    /// Asks to end because the game cannot go on. Whoever runs the frames calls throwIfFailed() after the last one.
    void fail(const std::string& message);
    void throwIfFailed() const;
    /// Whether the game has asked to end since this was last called.
    bool takeExitRequest() { return std::exchange(_exitRequested, false); }

private:
    struct Timer {
        double dueTime;
        Callback<double> callback;
        bool active = true;
    };
    using Timers = std::vector<std::shared_ptr<Timer>>;

    static Subscription schedule(Timers& timers, Timer timer);
    void runDelayedCalls();
    void runFrameHandlers(double seconds);
    void reportUncaught(const std::string& message);

    RuntimeOptions _options;
    std::unique_ptr<Directories> _directories;
    std::unique_ptr<Device> _device;
    Random _random;
    Mailbox _mailbox;
    Timers _delayedCalls;
    Timers _frameHandlers;
    std::vector<std::unique_ptr<Owner>> _disposed;
    double _time = 0;
    int _uncaughtErrorCount = 0;
    bool _exitRequested = false;
    std::optional<std::string> _failure;
};

/// The runtime that exists now; throws when there is none.
Runtime& runtime();

/// Uniform in [0, 1), from the runtime's source.
inline double random() {
    return runtime().random().next();
}

inline Subscription delayedCall(const Owner& owner, double seconds, std::function<void()> function) {
    return runtime().delayedCall(owner, seconds, std::move(function));
}

} // namespace engine
