#pragma once

#include "engine/http/Transfer.h"
#include "engine/runtime/Callback.h"
#include "engine/runtime/Mailbox.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::http {

/// The thread that drives all transfers of one client. It sleeps on their sockets, and is woken for new orders.
/// It opens libcurl before its first transfer, once no OpeningDelay lives; where that fails, every order ends with the
/// reason. Internal to the HTTP client.
class TransferLoop {
public:
    struct Order {
        std::uint64_t id;
        Request request;
        PendingWork work;
        /// Called on the game's thread.
        Callback<const Outcome&> finished;
    };

    TransferLoop();
    ~TransferLoop();

    void start(Order order);
    void abandon(std::uint64_t id);

private:
    using Clock = std::chrono::steady_clock;

    struct Running {
        Order order;
        std::unique_ptr<Transfer> transfer;
        std::optional<Clock::time_point> holdsClockUntil;
    };
    using RunningById = std::map<std::uint64_t, Running>;

    struct Inbox {
        std::vector<Order> started;
        std::vector<std::uint64_t> abandoned;
        bool closing = false;
    };

    struct CleanUp {
        void operator()(CURLM* multi) const { Curl::get().multiCleanup(multi); }
    };

    void serve(const std::stop_token& stop);
    void refuseOrders(const std::string& reason);
    /// Call with the inbox locked.
    void wake();
    Inbox takeInbox();
    void begin(Order order);
    void reportFinished();
    void remove(RunningById::iterator running);
    /// Answers how long the loop may sleep before the next hold on the virtual clock is due to end.
    std::chrono::milliseconds endOverdueHolds();

    /// Set by the loop's thread, with the inbox locked; until then there is nobody to wake.
    std::unique_ptr<CURLM, CleanUp> _multi;
    RunningById _running;
    std::mutex _inboxMutex;
    Inbox _inbox;
    /// Why libcurl cannot be used, once the loop has found out.
    std::optional<std::string> _failure;
    std::jthread _thread;
};

} // namespace engine::http
