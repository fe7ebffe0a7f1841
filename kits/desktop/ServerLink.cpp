/*
 * Sends a request with the installation's token and folds its possible ends, a response, a failed
 * connection or a timeout, into one ServerReply. Callers need to test only its error.
 */
#include "kits/desktop/ServerLink.h"

#include "engine/runtime/Runtime.h"
#include "kits/backend/Backend.h"

using nlohmann::json;

namespace kits {
namespace {

constexpr int BAD_GATEWAY = 502;

ServerReply noConnection(const std::string& reason) {
    return {.status = BackendError::NO_CONNECTION, .error = reason};
}

ServerReply decode(const engine::http::Response& response) {
    ServerReply reply{.status = response.status};
    // With exceptions off, broken text parses to a value that is no object, as an array is. A
    // successful status then becomes 502; a failed one is kept and, having no reason, gives text
    // such as "HTTP status 404".
    if (json body = json::parse(response.body, nullptr, false); body.is_object())
        reply.body = std::move(body);
    else if (response.isSuccess())
        return {.status = BAD_GATEWAY, .error = "The server's reply cannot be read"};

    if (!response.isSuccess()) {
        const auto reason = member<std::string>(reply.body, "error");
        reply.error = reason.empty() ? "HTTP status " + std::to_string(response.status) : reason;
    }
    return reply;
}

} // namespace

const std::string& ServerLink::token() {
    if (_token.empty())
        _token = installationToken(_service);
    return _token;
}

void ServerLink::send(const std::string& method, const std::string& path, const json& body,
                      engine::Callback<const ServerReply&> answered, engine::http::Fields headers) {
    engine::http::Request request{.method = method, .url = _baseUrl + path, .headers = std::move(headers)};
    request.headers.emplace_back("Authorization", "Bearer " + token());
    if (!body.is_null()) {
        request.headers.emplace_back("Content-Type", "application/json");
        // Invalid UTF-8 in a text is replaced; the default handler would throw.
        request.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
    }

    auto call = _client.send(
        std::move(request), {*this, [answered](const engine::http::Response& response) { answered(decode(response)); }},
        {*this, [answered](const std::string& reason) { answered(noConnection(reason)); }});
    // An answer does not cancel this timer. It finds the call no longer open and does nothing; a
    // call still open is closed before its failure is reported.
    engine::delayedCall(*this, TIMEOUT_SECONDS, [call, answered]() mutable {
        if (!call.isOpen())
            return;
        call.close();
        answered(noConnection("Stream Error: the server does not answer"));
    });
}

} // namespace kits
