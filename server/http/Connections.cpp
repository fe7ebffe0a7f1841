#include "server/http/Connections.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {

namespace {

/// Leaves room below the usual limit of 1024 descriptors.
constexpr std::size_t MAX_CONNECTIONS = 900;

} // namespace

Connections::~Connections() {
    {
        const std::lock_guard lock(_mutex);
        for (const Connection& connection : _connections) {
            if (!connection.closed)
                ::shutdown(connection.socket, SHUT_RD);
        }
    }
    _connections.clear();
}

void Connections::adopt(int socket) {
    const std::lock_guard lock(_mutex);
    _connections.remove_if([](const Connection& connection) { return connection.closed; });
    if (_connections.size() >= MAX_CONNECTIONS) {
        ::close(socket);
        return;
    }
    // The game starts a browser or a mail program now and then, which must not inherit the connection.
    ::fcntl(socket, F_SETFD, FD_CLOEXEC);

    Connection& connection = _connections.emplace_back(Connection{socket});
    connection.thread = std::jthread([this, &connection] {
        _serve(connection.socket);
        const std::lock_guard closing(_mutex);
        ::close(connection.socket);
        connection.closed = true;
    });
}

} // namespace server
