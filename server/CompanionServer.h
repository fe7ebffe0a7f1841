#pragma once

#include "server/Options.h"

#include <memory>
#include <string>

namespace server {

/// Answers for the game server, the backend, the social network and the push service, on threads of its own, for as
/// long as it lives. docs/server.md has the protocol.
class CompanionServer {
public:
    /// Listens at once. Throws std::runtime_error with one line for a busy port, an unusable data folder, or the
    /// default API token on an address other than loopback.
    explicit CompanionServer(Options options);
    /// Lets the requests in progress finish.
    ~CompanionServer();

    /// "http://host:port", with the port that was really taken.
    std::string url() const;

private:
    class Implementation;
    std::unique_ptr<Implementation> _implementation;
};

} // namespace server
