#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct MailboxState;

/// One piece of background work whose result the game is waiting for. It may be moved to and used on any thread.
/// Destroying it without a result gives the work up.
class PendingWork {
public:
    PendingWork(PendingWork&&) noexcept = default;
    PendingWork& operator=(PendingWork&&) = delete;
    ~PendingWork() { stopHoldingClock(); }

    /// Has `deliver` run on the game's thread before the next frame.
    void complete(std::function<void()> deliver);
    /// Lets a virtual clock run on although the result is not there yet.
    void stopHoldingClock();

private:
    friend class Mailbox;
    explicit PendingWork(std::shared_ptr<MailboxState> state);

    std::shared_ptr<MailboxState> _state;
    std::uint64_t _sequence = 0;
    bool _holdsClock = true;
};

/// Carries the results of background work to the game's thread.
class Mailbox {
public:
    Mailbox();

    PendingWork beginWork() { return PendingWork(_state); }
    /// Blocks until no work holds the clock.
    void waitForWork();
    /// The results that have arrived, in the order in which their work was begun.
    std::vector<std::function<void()>> takeResults();

private:
    std::shared_ptr<MailboxState> _state;
};

} // namespace engine
