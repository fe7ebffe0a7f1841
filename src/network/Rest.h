#pragma once

#include "engine/http/Client.h"
#include "engine/runtime/Worker.h"
#include "network/responder/IResponder.h"

namespace quorvane {

/// The one HTTP client of the game server. It hands each request's outcome to that request's responder, and remembers
/// the latest request so that it can be cancelled and named in an error report. A closed request reports nothing.
class Rest : public engine::Owner {
public:
    using ResponderPtr = std::shared_ptr<IResponder>;

    /// `proof` holds the headers that show who the call acts as; none for a call that acts as nobody.
    engine::http::Call doRestCallGet(const std::string& path, ResponderPtr responder,
                                     const engine::http::Fields& query = {}, engine::http::Fields proof = {});
    /// `body` is a JSON text; empty for none.
    engine::http::Call doRestPostJson(const std::string& path, ResponderPtr responder, std::string body = {},
                                      engine::http::Fields proof = {});

    void cancelLastCall();
    /// Stays after the request has ended; empty before the first.
    const std::string& lastUrl() const { return _lastUrl; }

private:
    engine::http::Call doRest(engine::http::Request request, ResponderPtr responder);

    /// Decodes the replies that would hold up a frame.
    engine::Worker _decoder;
    engine::http::Client _client;
    engine::http::Call _lastCall;
    std::string _lastUrl;
};

} // namespace quorvane
