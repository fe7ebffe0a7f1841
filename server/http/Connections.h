#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace server {

/// The open connections, each served on a thread of its own, so that an idle one never keeps another waiting and an
/// idle server has no threads to spare. When all places are taken, a newcomer gets the place of the connection that
/// has waited for its client the longest, so that a crowd that only connects cannot keep others out.
class Connections {
    struct Connection;

public:
    /// What a connection's thread tells the others about it.
    class Handle {
    public:
        int socket() const;
        /// From here until `endWork` the server works on a request, and the connection keeps its place.
        void beginWork();
        /// The reply is ready; from now on the connection waits for its client, to read the reply or send the next.
        void endWork();

    private:
        friend class Connections;
        Handle(Connections& owner, Connection& connection) : _owner(owner), _connection(connection) {}

        Connections& _owner;
        Connection& _connection;
    };

    /// `serve` returns when it is done with a socket, or when there is nothing more to read from it.
    Connections(std::size_t maxConnections, std::function<void(Handle&)> serve)
        : _maxConnections(maxConnections), _serve(std::move(serve)) {}
    /// Ends the input of every connection and waits for the replies in progress.
    ~Connections();

    /// Takes over the socket. Called from one thread only.
    void adopt(int socket);

private:
    using Clock = std::chrono::steady_clock;

    struct Connection {
        int socket;
        Clock::time_point waitingSince;
        bool working = false;
        /// Its input has been ended to make room, and its thread is about to close it.
        bool displaced = false;
        bool closed = false;
        std::jthread thread = {};
    };

    /// False when every place is taken by a connection at work.
    bool makeRoom();

    const std::size_t _maxConnections;
    std::function<void(Handle&)> _serve;
    /// Guards the connections' flags, so that a descriptor is never shut down after its number has been given out
    /// again.
    std::mutex _mutex;
    std::list<Connection> _connections;
};

} // namespace server
