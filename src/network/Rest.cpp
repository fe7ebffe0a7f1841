/*
 * Builds requests to the game server and routes their outcomes to responders. GET and POST both
 * end in doRest(), which binds two callbacks to this object and keeps the URL and the call for
 * lastUrl() and cancelLastCall(). URLProxy::load() has to run before the first request.
 */
#include "network/Rest.h"

#include "core/Game.h"
#include "core/Localization.h"
#include "network/URLProxy.h"

namespace quorvane {

using engine::http::Call;

Call Rest::doRestCallGet(const std::string& path, ResponderPtr responder, const engine::http::Fields& query,
                         engine::http::Fields proof) {
    return doRest({.url = engine::http::withQuery(URLProxy::BASE_URL + path, query), .headers = std::move(proof)},
                  std::move(responder));
}

Call Rest::doRestPostJson(const std::string& path, ResponderPtr responder, std::string body,
                          engine::http::Fields proof) {
    engine::http::Fields headers{{"Content-Type", "application/json"},
                                 {"X-App-Version", Game::APP_VERSION},
                                 {"X-Api-Token", Game::cfg("apiToken")},
                                 {"X-Lang", Localization::getServerLangID()}};
    headers.insert(headers.end(), std::make_move_iterator(proof.begin()), std::make_move_iterator(proof.end()));
    return doRest(
        {.method = "POST", .url = URLProxy::BASE_URL + path, .headers = std::move(headers), .body = std::move(body)},
        std::move(responder));
}

void Rest::cancelLastCall() {
    // The member is emptied before close() runs, so whatever close() sets off finds no last call.
    std::exchange(_lastCall, {}).close();
}

Call Rest::doRest(engine::http::Request request, ResponderPtr responder) {
    // An empty base means that load() has not run; the URL would then consist of the path alone.
    if (URLProxy::BASE_URL.empty())
        throw std::logic_error("Url must not be null");

    const auto onResponse = [this, responder](const engine::http::Response& response) {
        if (response.isSuccess())
            responder->result(response.body, _decoder);
        else
            responder->fault({FaultReason::Kind::Http, "HTTP " + std::to_string(response.status), response.status});
    };
    // Has to come after onResponse, which copies the pointer that is moved away here.
    const auto onError = [responder = std::move(responder)](const std::string& text) {
        responder->fault({FaultReason::Kind::Io, text});
    };

    // Copied first, because send() is given the request by move.
    _lastUrl = request.url;
    _lastCall = _client.send(std::move(request), {*this, onResponse}, {*this, onError});
    return _lastCall;
}

} // namespace quorvane
