#pragma once

#include "engine/http/Request.h"
#include "engine/runtime/Callback.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine::http {

class Client;
class TransferLoop;
struct Outcome;

/// A request that has been started. Dropping the handle leaves the request running.
class Call {
public:
    Call() = default;

    /// Abandons the request: neither of its callbacks is called. Does nothing once it has reported.
    void close();
    bool isOpen() const;

private:
    friend class Client;
    Call(Client& client, std::uint64_t id);

    Ref<Client> _client;
    std::uint64_t _id = 0;
};

/// Sends any number of HTTP requests at once and reports each between two frames, never inside send(). A request
/// whose callbacks have lost their owner is still carried out; destroying the client abandons all of them. A client
/// costs nothing until its first request, so every service that needs one holds its own.
///
/// A virtual clock waits for a request, but only for its first two seconds of real time, so that the game's own
/// timeouts still fire against a server that hangs.
class Client final : public Owner {
public:
    Client();
    ~Client() override;

    /// `answered` receives every complete response, of any status. `failed` receives a text that begins with
    /// "Stream Error" when there is none: no network, no connection, a broken or stalled stream, a bad address.
    Call send(Request request, Callback<const Response&> answered, Callback<const std::string&> failed = {});

private:
    friend class Call;

    struct Listeners {
        Callback<const Response&> answered;
        Callback<const std::string&> failed;
    };

    void report(std::uint64_t id, const Outcome& outcome);
    void close(std::uint64_t id);

    /// Callbacks stay on the game's thread; the loop knows a request by its id only.
    std::map<std::uint64_t, Listeners> _open;
    std::uint64_t _lastId = 0;
    std::unique_ptr<TransferLoop> _loop;
};

} // namespace engine::http
