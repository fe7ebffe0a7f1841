/*
 * Runs HTTP transfers on one thread around a libcurl multi handle. Other threads put orders and
 * ids to abandon into the inbox and wake the loop, which takes the whole inbox, begins and removes
 * transfers, lets libcurl work, reports what has finished and sleeps in a poll. The running
 * transfers belong to the loop's thread and need no lock; the inbox, the failure text and the
 * setting of the multi handle do. If the library cannot be opened, orders are answered with the
 * failure text instead.
 */
#include "engine/http/TransferLoop.h"

#include "engine/http/OpeningDelay.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine::http {
namespace {

constexpr std::chrono::seconds LONGEST_CLOCK_HOLD{2};
// An upper limit for when no hold is pending: a wakeup, a socket or one of libcurl's own timers
// ends the poll earlier.
constexpr std::chrono::minutes IDLE_SLEEP{10};

void deliver(TransferLoop::Order& order, Outcome outcome) {
    order.work.complete([finished = std::move(order.finished), outcome = std::move(outcome)] { finished(outcome); });
}

} // namespace

TransferLoop::TransferLoop() : _thread([this](const std::stop_token& stop) { serve(stop); }) {}

TransferLoop::~TransferLoop() {
    {
        const std::lock_guard lock(_inboxMutex);
        _inbox.closing = true;
        wake();
    }
    // A loop still waiting to open libcurl has nothing under way.
    _thread.request_stop();
    _thread.join();
}

void TransferLoop::start(Order order) {
    const std::lock_guard lock(_inboxMutex);
    // Read under the lock that refuseOrders takes, so an order either gets the failure here or is
    // among those handed back there.
    if (_failure)
        return deliver(order, {.error = *_failure});
    _inbox.started.push_back(std::move(order));
    wake();
}

void TransferLoop::abandon(std::uint64_t id) {
    const std::lock_guard lock(_inboxMutex);
    if (_failure)
        return;
    _inbox.abandoned.push_back(id);
    wake();
}

void TransferLoop::wake() {
    // Before the multi handle is set no wakeup is needed, as the loop first looks into the inbox
    // afterwards.
    if (_multi)
        Curl::get().multiWakeup(_multi.get());
}

void TransferLoop::serve(const std::stop_token& stop) {
    if (!OpeningDelay::waitForAll(stop))
        return;
    try {
        std::unique_ptr<CURLM, CleanUp> multi(Curl::get().multiInit());
        if (!multi)
            throw std::runtime_error("Cannot start a transfer loop");
        const std::lock_guard lock(_inboxMutex);
        _multi = std::move(multi);
    } catch (const std::runtime_error& error) {
        return refuseOrders(error.what());
    }

    const Curl& curl = Curl::get();
    for (Inbox inbox = takeInbox(); !inbox.closing; inbox = takeInbox()) {
        for (Order& order : inbox.started)
            begin(std::move(order));
        // Comes after the started orders, so one that was started and abandoned in the same round
        // is found. An id whose transfer has already finished is not found and is ignored.
        for (const std::uint64_t id : inbox.abandoned)
            if (const auto running = _running.find(id); running != _running.end())
                remove(running);

        int stillRunning = 0;
        curl.multiPerform(_multi.get(), &stillRunning);
        reportFinished();
        // A wakeup sent since takeInbox makes this poll return at once, so an order that came in
        // meanwhile does not wait out the sleep.
        curl.multiPoll(_multi.get(), nullptr, 0, static_cast<int>(endOverdueHolds().count()), nullptr);
    }
    while (!_running.empty())
        remove(_running.begin());
}

void TransferLoop::refuseOrders(const std::string& reason) {
    std::vector<Order> waiting;
    {
        const std::lock_guard lock(_inboxMutex);
        _failure = reason;
        waiting = std::move(_inbox.started);
    }
    for (Order& order : waiting)
        deliver(order, {.error = reason});
}

TransferLoop::Inbox TransferLoop::takeInbox() {
    const std::lock_guard lock(_inboxMutex);
    return std::exchange(_inbox, {});
}

void TransferLoop::begin(Order order) {
    std::unique_ptr<Transfer> transfer;
    try {
        transfer = std::make_unique<Transfer>(std::move(order.request));
    } catch (const std::invalid_argument& error) {
        deliver(order, {.error = error.what()});
        return;
    }
    if (const CURLMcode result = Curl::get().multiAddHandle(_multi.get(), transfer->handle()); result != CURLM_OK) {
        deliver(order, {.error = Curl::get().multiStrerror(result)});
        return;
    }
    const std::uint64_t id = order.id;
    _running.emplace(id, Running{std::move(order), std::move(transfer), Clock::now() + LONGEST_CLOCK_HOLD});
}

void TransferLoop::reportFinished() {
    int queued = 0;
    while (const CURLMsg* message = Curl::get().multiInfoRead(_multi.get(), &queued)) {
        const auto running = std::ranges::find(_running, message->easy_handle,
                                               [](const auto& entry) { return entry.second.transfer->handle(); });
        // Uses the message before the removal, since libcurl lets it go stale once its handle is
        // removed.
        deliver(running->second.order, running->second.transfer->finish(message->data.result));
        remove(running);
    }
}

void TransferLoop::remove(RunningById::iterator running) {
    // The handle must leave the multi handle before the erasure destroys the Transfer and cleans
    // it up.
    Curl::get().multiRemoveHandle(_multi.get(), running->second.transfer->handle());
    _running.erase(running);
}

// A transfer begun at 0 s limits the sleep to 500 ms at 1.5 s; at 2 s its hold ends and no longer
// counts.
std::chrono::milliseconds TransferLoop::endOverdueHolds() {
    const Clock::time_point now = Clock::now();
    Clock::duration sleep = IDLE_SLEEP;
    for (auto& [id, running] : _running) {
        if (!running.holdsClockUntil)
            continue;
        if (*running.holdsClockUntil > now) {
            sleep = std::min(sleep, *running.holdsClockUntil - now);
        } else {
            running.order.work.stopHoldingClock();
            running.holdsClockUntil.reset();
        }
    }
    // Rounded up, because 0.4 ms cut down to 0 would make the loop spin until the hold is due.
    return std::chrono::ceil<std::chrono::milliseconds>(sleep);
}

} // namespace engine::http
