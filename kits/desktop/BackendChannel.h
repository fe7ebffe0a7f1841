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

    BackendChannel(const std::string& serverAddress, const BackendSetup& setup, const PlayerFile& players);

    void send(Message message, Answered answered);
    void enqueue(Message message);

private:
    struct Entry {
        Message message;
        /// Who was current when it was sent.
        std::string playerId;
        bool queued = false;
        Answered answered = {};
    };

    void sendNext();
    void transmit(const Message& message, const std::string& playerId, Answered answered,
                  engine::http::Fields headers = {});
    void onIntroduced(const ServerReply& reply);
    void onAnswered(const ServerReply& reply);
    void stall(const ServerReply& reply);
    void readQueue();
    void writeQueue() const;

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
