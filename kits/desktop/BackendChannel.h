#pragma once

#include "kits/desktop/PlayerFile.h"
#include "kits/desktop/ServerLink.h"

#include <deque>

namespace kits {

/// Carries all requests to the backend, one at a time and in order, so that an older save never overtakes a newer one.
/// Before the first of them it introduces the current player. When the server cannot be reached, the requests that
/// somebody waits for fail at once, and the queued ones stay, on disk too, for a later try.
class BackendChannel : public engine::Owner {
public:
    struct Message {
        std::string method;
        std::string path;
        nlohmann::json body = {};
    };
    using Answered = engine::Callback<const ServerReply&>;

    static constexpr double RETRY_SECONDS = 10;
    /// Log entries that wait for the server, beyond which the oldest is dropped: a device that stays offline for long
    /// must not fill its disk with them.
    static constexpr std::size_t MAX_WAITING_LOG_ENTRIES = 100;

    BackendChannel(const std::string& serverAddress, const BackendSetup& setup, const PlayerFile& players);

    void send(Message message, Answered answered);
    void enqueue(Message message);
    /// Queued like a save, so that what happens offline reaches the server later, but never replaces another entry.
    void enqueueLogEntry(nlohmann::json entry);

private:
    struct Entry {
        Message message;
        /// Who was current when it was sent.
        std::string playerId;
        bool queued = false;
        Answered answered = {};
    };

    /// Those that may still be changed: all but the one in flight.
    std::deque<Entry>::iterator firstWaiting();
    void sendNext();
    void transmit(const Message& message, const std::string& playerId, Answered answered,
                  engine::http::Fields headers = {});
    void onIntroduced(const ServerReply& reply);
    void onAnswered(const ServerReply& reply);
    void stall(const ServerReply& reply);
    void readQueue();
    void writeQueue() const;
    /// For log entries, which are worth keeping but never worth an error.
    void writeQueueIfPossible() const;

    const PlayerFile& _players;
    ServerLink _link;
    engine::http::Fields _gameHeaders;
    /// The first one is in flight while the channel is busy and the player introduced.
    std::deque<Entry> _entries;
    engine::Subscription _retry;
    bool _introduced = false;
    bool _busy = false;
};

} // namespace kits
