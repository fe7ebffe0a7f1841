#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace server {

/// The open connections, each served on a thread of its own, so that an idle one never keeps another waiting and an
/// idle server has no threads to spare.
class Connections {
public:
    /// `serve` returns when it is done with a socket, or when there is nothing more to read from it.
    explicit Connections(std::function<void(int socket)> serve) : _serve(std::move(serve)) {}
    /// Ends the input of every connection and waits for the replies in progress.
    ~Connections();

    /// Takes over the socket. Called from one thread only.
    void adopt(int socket);

private:
    struct Connection {
        int socket;
        bool closed = false;
        std::jthread thread = {};
    };

    std::function<void(int)> _serve;
    /// Guards `closed`, so that a descriptor is never shut down after its number has been given out again.
    std::mutex _mutex;
    std::list<Connection> _connections;
};

} // namespace server
