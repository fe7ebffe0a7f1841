/*
 * Starts requests and hands each outcome to the callbacks kept in `_open` under the request's id.
 * send() stores the callbacks before the work begins, and the outcome comes back through report().
 * An entry leaves `_open` once, by report() or close(), so at most one of its callbacks runs.
 */
#include "engine/http/Client.h"

#include "engine/http/TransferLoop.h"
#include "engine/runtime/Runtime.h"

namespace engine::http {

Call::Call(Client& client, std::uint64_t id) : _client(client), _id(id) {}

void Call::close() {
    if (_client)
        _client->close(_id);
}

bool Call::isOpen() const {
    return _client && _client->_open.contains(_id);
}

Client::Client() = default;
Client::~Client() = default;

Call Client::send(Request request, Callback<const Response&> answered, Callback<const std::string&> failed) {
    const std::uint64_t id = ++_lastId;
    _open.emplace(id, Listeners{std::move(answered), std::move(failed)});
    Callback<const Outcome&> finished{*this, [this, id](const Outcome& outcome) { report(id, outcome); }};

    if (runtime().isOffline()) {
        // Takes the same way through the runtime as a real outcome, so `failed` is not called
        // inside send().
        runtime().beginWork().complete([finished] { finished({.error = "the device is offline"}); });
    } else {
        if (!_loop)
            _loop = std::make_unique<TransferLoop>();
        _loop->start({id, std::move(request), runtime().beginWork(), std::move(finished)});
    }
    return {*this, id};
}

void Client::report(std::uint64_t id, const Outcome& outcome) {
    // Taken out before the callback runs, so a close() from within it finds nothing to abandon.
    const auto listeners = _open.extract(id);
    if (!listeners)
        return;
    if (outcome.error)
        listeners.mapped().failed("Stream Error: " + *outcome.error);
    else
        listeners.mapped().answered(outcome.response);
}

void Client::close(std::uint64_t id) {
    if (_open.erase(id) > 0 && _loop)
        _loop->abandon(id);
}

} // namespace engine::http
