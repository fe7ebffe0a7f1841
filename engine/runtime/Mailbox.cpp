/*
 * Passes results from worker threads to the thread that collects them, under one mutex. Work takes
 * a number and counts as in flight when it begins; completing it files a callback under that
 * number and lowers the count. Work shares ownership of the state, so it can finish after the
 * mailbox is gone.
 */
#include "engine/runtime/Mailbox.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <utility>

namespace engine {

struct MailboxState {
    std::mutex mutex;
    std::condition_variable idle;
    std::map<std::uint64_t, std::function<void()>> results;
    std::uint64_t nextSequence = 0;
    int inFlight = 0;
};

PendingWork::PendingWork(std::shared_ptr<MailboxState> state) : _state(std::move(state)) {
    const std::lock_guard lock(_state->mutex);
    _sequence = _state->nextSequence++;
    ++_state->inFlight;
}

void PendingWork::complete(std::function<void()> deliver) {
    if (deliver) {
        const std::lock_guard lock(_state->mutex);
        _state->results.emplace(_sequence, std::move(deliver));
    }
    // Comes after the result is stored, so that a waiter released by the count finds it.
    stopHoldingClock();
}

void PendingWork::stopHoldingClock() {
    // Moved-from work has no state, and the exchange keeps complete() followed by the destructor
    // from lowering the count twice.
    if (!_state || !std::exchange(_holdsClock, false))
        return;
    const std::lock_guard lock(_state->mutex);
    if (--_state->inFlight == 0)
        _state->idle.notify_all();
}

Mailbox::Mailbox() : _state(std::make_shared<MailboxState>()) {}

void Mailbox::waitForWork() {
    std::unique_lock lock(_state->mutex);
    _state->idle.wait(lock, [this] { return _state->inFlight == 0; });
}

std::vector<std::function<void()>> Mailbox::takeResults() {
    std::vector<std::function<void()>> results;
    const std::lock_guard lock(_state->mutex);
    for (auto& [sequence, deliver] : _state->results)
        results.push_back(std::move(deliver));
    _state->results.clear();
    return results;
}

} // namespace engine
