#pragma once

#include <chrono>
#include <cstddef>

namespace server {

/// Leaves room below the usual limit of 1024 descriptors.
inline constexpr std::size_t MAX_CONNECTIONS = 900;
/// An honest client sends its request as soon as it has connected; a crowd that only connects is gone this soon.
inline constexpr std::chrono::seconds FIRST_REQUEST_TIMEOUT{5};
/// Between two requests on one connection.
inline constexpr std::chrono::seconds IDLE_TIMEOUT{30};

/// How many connections the server holds, and for how long one may keep it waiting. When all are open, a newcomer
/// takes the place of the one that has waited for its client the longest.
struct ConnectionLimits {
    std::size_t maxConnections = MAX_CONNECTIONS;
    /// From opening until the request line and headers of the first request have arrived.
    std::chrono::milliseconds firstRequest = FIRST_REQUEST_TIMEOUT;
    std::chrono::milliseconds idle = IDLE_TIMEOUT;
};

} // namespace server
