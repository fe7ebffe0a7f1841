#pragma once

#include <chrono>
#include <cstddef>

namespace server {

/// Leaves room below the usual limit of 1024 descriptors.
inline constexpr std::size_t MAX_CONNECTIONS = 900;
/// An honest client sends its request as soon as it has connected, and a head all at once; a crowd that only connects,
/// or that sends its heads a byte at a time, is gone this soon.
inline constexpr std::chrono::seconds HEAD_TIMEOUT{5};
/// Between two requests on one connection, from the last moment that the client took some of a reply; and for how long
/// a client may take none of a reply. A client's system acknowledges what it has taken only once it has room for a
/// good part of its receive buffer, so a slow reader may seem to take nothing for many seconds.
inline constexpr std::chrono::seconds IDLE_TIMEOUT{30};
/// Once a request has begun, for the client to send any more of it.
inline constexpr std::chrono::seconds TRANSFER_TIMEOUT{10};

/// How many connections the server holds, and for how long one may keep it waiting. When all are open, a newcomer
/// takes the place of the one that has waited for its client the longest.
struct ConnectionLimits {
    std::size_t maxConnections = MAX_CONNECTIONS;
    /// Until the request line and headers of a request have arrived: for the first request from the opening, for each
    /// later one from its first byte.
    std::chrono::milliseconds head = HEAD_TIMEOUT;
    std::chrono::milliseconds idle = IDLE_TIMEOUT;
    std::chrono::milliseconds transfer = TRANSFER_TIMEOUT;
};

} // namespace server
