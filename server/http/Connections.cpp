#include "server/http/Connections.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace server {

int Connections::Handle::socket() const {
    return _connection.socket;
}

void Connections::Handle::beginWork() {
    const std::lock_guard lock(_owner._mutex);
    _connection.working = true;
}

void Connections::Handle::endWork() {
    const std::lock_guard lock(_owner._mutex);
    _connection.working = false;
    _connection.waitingSince = Clock::now();
}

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
    if (!makeRoom()) {
        ::close(socket);
        return;
    }
    // The game starts a browser or a mail program now and then, which must not inherit the connection.
    ::fcntl(socket, F_SETFD, FD_CLOEXEC);

    Connection& connection = _connections.emplace_back(Connection{.socket = socket, .waitingSince = Clock::now()});
    connection.thread = std::jthread([this, &connection] {
        Handle handle(*this, connection);
        _serve(handle);
        const std::lock_guard closing(_mutex);
        ::close(connection.socket);
        connection.closed = true;
    });
}

bool Connections::makeRoom() {
    const auto holdsPlace = [](const Connection& connection) { return !connection.displaced; };
    if (static_cast<std::size_t>(std::ranges::count_if(_connections, holdsPlace)) < _maxConnections)
        return true;

    Connection* longestWaiting = nullptr;
    for (Connection& connection : _connections) {
        if (holdsPlace(connection) && !connection.working &&
            (longestWaiting == nullptr || connection.waitingSince < longestWaiting->waitingSince))
            longestWaiting = &connection;
    }
    if (longestWaiting == nullptr)
        return false;
    // Its thread wakes at once, finds the input ended, and closes the socket.
    ::shutdown(longestWaiting->socket, SHUT_RDWR);
    longestWaiting->displaced = true;
    return true;
}

} // namespace server
