#include "server/http/Connections.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace server {

int Connections::Handle::socket() const {
    return _connection.socket;
}

bool Connections::Handle::beginWork() {
    const std::lock_guard lock(_owner._mutex);
    if (_connection.displaced)
        return false;
    _connection.working = true;
    return true;
}

void Connections::Handle::endWork() {
    const std::lock_guard lock(_owner._mutex);
    _connection.working = false;
    _connection.waitingSince = Clock::now();
}

bool Connections::Handle::displaced() const {
    const std::lock_guard lock(_owner._mutex);
    return _connection.displaced;
}

Connections::~Connections() {
    const auto shutDown = [this](int how) {
        const std::lock_guard lock(_mutex);
        bool open = false;
        for (Connection& connection : _connections) {
            // Nothing more is served, not even what was sent ahead.
            connection.displaced = true;
            if (!connection.closed)
                ::shutdown(connection.socket, how);
            open = open || !connection.closed;
        }
        return open;
    };
    // A reply in progress may still go out, but to a client that takes it slowly only for a while.
    const auto end = Clock::now() + STOP_GRACE;
    for (bool open = shutDown(SHUT_RD); open && Clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::lock_guard lock(_mutex);
        open = std::ranges::any_of(_connections, [](const Connection& connection) { return !connection.closed; });
    }
    shutDown(SHUT_RDWR);
    _connections.clear();
}

void Connections::adopt(int socket) {
    // The game starts a browser or a mail program now and then, which must not inherit the connection.
    ::fcntl(socket, F_SETFD, FD_CLOEXEC);
    std::unique_lock lock(_mutex);
    if (!makeRoom(lock)) {
        ::close(socket);
        return;
    }

    Connection& connection = _connections.emplace_back(Connection{.socket = socket, .waitingSince = Clock::now()});
    connection.thread = std::jthread([this, &connection] {
        Handle handle(*this, connection);
        _serve(handle);
        {
            const std::lock_guard closing(_mutex);
            ::close(connection.socket);
            connection.closed = true;
        }
        _closed.notify_one();
    });
}

bool Connections::makeRoom(std::unique_lock<std::mutex>& lock) {
    // The places are for the connections that still serve; those displaced count only against the few that may wind
    // down beyond them.
    for (;;) {
        _connections.remove_if([](const Connection& connection) { return connection.closed; });
        const auto windingDown = static_cast<std::size_t>(std::ranges::count_if(_connections, &Connection::displaced));
        if (_connections.size() - windingDown < _maxConnections)
            return true;
        if (windingDown < MAX_WINDING_DOWN)
            break;
        _closed.wait(lock);
    }

    Connection* longestWaiting = nullptr;
    for (Connection& connection : _connections) {
        if (!connection.displaced && !connection.working &&
            (longestWaiting == nullptr || connection.waitingSince < longestWaiting->waitingSince))
            longestWaiting = &connection;
    }
    if (longestWaiting == nullptr)
        return false;
    // Its thread wakes at once, finds the input and output ended, serves nothing more and closes the socket.
    ::shutdown(longestWaiting->socket, SHUT_RDWR);
    longestWaiting->displaced = true;
    return true;
}

} // namespace server
