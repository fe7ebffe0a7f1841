#pragma once

#include "server/http/ConnectionLimits.h"
#include "server/http/Response.h"

#include <functional>
#include <memory>
#include <string>

namespace server {

/// The HTTP side of the server: a listening socket and a thread for each open connection. It turns whatever a handler
/// throws into a JSON error, and stops within milliseconds however many idle connections there are.
class Listener {
public:
    /// Called from many threads at once.
    using Handler = std::function<Response(Request&)>;

    /// Takes the port, or throws std::runtime_error.
    Listener(const std::string& host, int port, const ConnectionLimits& limits = {});
    ~Listener();

    void start(Handler handler);

    /// Names this machine when it listens on all addresses.
    const std::string& url() const { return _url; }

private:
    class Transport;

    std::unique_ptr<Transport> _transport;
    std::string _url;
};

bool isLoopback(const std::string& host);

} // namespace server
