#pragma once

#include "engine/http/Client.h"
#include "kits/desktop/JsonMember.h"
#include "kits/desktop/Secrets.h"

namespace kits {

/// A request that got no answer has the status 503.
struct ServerReply {
    int status = 0;
    /// Always an object.
    nlohmann::json body = nlohmann::json::object();
    /// Why the request failed; nothing when it succeeded.
    std::optional<std::string> error = {};
};

/// Sends JSON requests to one service of the companion server, with this installation's token for it. Every request
/// is answered exactly once, within the timeout.
class ServerLink : public engine::Owner {
public:
    static constexpr double TIMEOUT_SECONDS = 15;

    ServerLink(std::string baseUrl, Service service) : _baseUrl(std::move(baseUrl)), _service(service) {}

    const std::string& token();

    /// A null body is none.
    void send(const std::string& method, const std::string& path, const nlohmann::json& body,
              engine::Callback<const ServerReply&> answered, engine::http::Fields headers = {});

private:
    std::string _baseUrl;
    Service _service;
    std::string _token;
    engine::http::Client _client;
};

} // namespace kits
