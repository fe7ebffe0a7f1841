#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace server {

/// The open connections, each served on a thread of its own, so that an idle one never keeps another waiting and an
/// idle server has no threads to spare. When all places are taken, a newcomer gets the place of the connection that
/// has waited for its client the longest, so that a crowd that only connects cannot keep others out. A place stays
/// taken until its thread has ended; so that a newcomer need not wait for that, some displaced connections may wind
/// down beyond the places, and a newcomer that finds as many winding down waits until one has ended.
class Connections {
    struct Connection;

public:
    /// What a connection's thread tells the others about it.
    class Handle {
    public:
        int socket() const;
        /// From here until `endWork` the server works on a request, and the connection keeps its place. False, and no
        /// work, once the connection has been displaced.
        [[nodiscard]] bool beginWork();
        /// The reply is ready; from now on the connection waits for its client, to read the reply or send the next.
        void endWork();
        /// It is to serve nothing more, and to close as soon as it can.
        bool displaced() const;

    private:
        friend class Connections;
        Handle(Connections& owner, Connection& connection) : _owner(owner), _connection(connection) {}

        Connections& _owner;
        Connection& _connection;
    };

    /// `serve` returns when it is done with a socket, or when there is nothing more to read from it.
    Connections(std::size_t maxConnections, std::function<void(Handle&)> serve)
        : _maxConnections(maxConnections), _serve(std::move(serve)) {}
    /// Ends the input of every connection and waits for the replies in progress, for at most `STOP_GRACE`; then it
    /// ends their output too, and waits for the handlers still at work.
    ~Connections();

    /// Takes over the socket, or closes it at once when every place is taken by a connection at work. Called from one
    /// thread only.
    void adopt(int socket);

    /// Displaced connections whose threads have not ended yet, beyond the places. A displaced thread ends within
    /// moments, so these keep a crowd that reconnects as soon as it is closed from holding up newcomers, while the
    /// threads and descriptors stay within what a process usually has.
    static constexpr std::size_t MAX_WINDING_DOWN = 90;
    /// How long a stop waits for replies that are still being sent.
    static constexpr std::chrono::seconds STOP_GRACE{1};

private:
    using Clock = std::chrono::steady_clock;

    struct Connection {
        int socket;
        Clock::time_point waitingSince;
        bool working = false;
        /// Its input and output have been ended to make room, and its thread is about to close it.
        bool displaced = false;
        /// Its thread has closed the socket and is ending.
        bool closed = false;
        std::jthread thread = {};
    };

    /// False when every place is taken by a connection at work. Waits while as many displaced ones wind down as may.
    bool makeRoom(std::unique_lock<std::mutex>& lock);

    const std::size_t _maxConnections;
    std::function<void(Handle&)> _serve;
    /// Guards the connections' flags, so that a descriptor is never shut down after its number has been given out
    /// again, and so that a connection is never displaced once its work has begun.
    mutable std::mutex _mutex;
    /// A connection's thread has closed its socket.
    std::condition_variable _closed;
    std::list<Connection> _connections;
};

} // namespace server
