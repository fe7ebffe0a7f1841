#include "server/http/ConnectionStream.h"

#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace server {

namespace {

/// The numeric form of one end of the socket, as `getpeername` or `getsockname` gives it.
void describe(int socket, int (*end)(int, sockaddr*, socklen_t*), std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (end(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                      service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host.data();
    port = std::atoi(service.data());
}

} // namespace

ConnectionStream::ConnectionStream(int socket, std::chrono::milliseconds readTimeout,
                                   std::chrono::milliseconds takeTimeout)
    : _socket(socket), _readTimeout(readTimeout), _takeTimeout(takeTimeout) {}

bool ConnectionStream::awaitInput(std::chrono::milliseconds timeout) const {
    return hasReadAhead() || await(POLLIN, timeout);
}

bool ConnectionStream::is_readable() const {
    return awaitInput(_readTimeout);
}

bool ConnectionStream::is_writable() const {
    return awaitWhileTaken(POLLOUT, _takeTimeout);
}

ssize_t ConnectionStream::read(char* buffer, size_t size) {
    if (!hasReadAhead()) {
        if (!await(POLLIN, _readTimeout))
            return -1;
        // A large read needs no copy, and takes nothing beyond what the library asked for.
        if (size >= _readAhead.size())
            return ::recv(_socket, buffer, size, 0);
        const ssize_t length = ::recv(_socket, _readAhead.data(), _readAhead.size(), 0);
        if (length <= 0)
            return length;
        _readFrom = 0;
        _readTo = static_cast<std::size_t>(length);
    }
    const std::size_t length = std::min(size, _readTo - _readFrom);
    std::memcpy(buffer, _readAhead.data() + _readFrom, length);
    _readFrom += length;
    return static_cast<ssize_t>(length);
}

ssize_t ConnectionStream::write(const char* buffer, size_t size) {
    for (std::size_t sent = 0; sent < size;) {
        ssize_t length = -1;
        if (!_broken && is_writable()) {
            // A client that has gone must not end the process with SIGPIPE. Each wait for the client is the poll's.
            length = ::send(_socket, buffer + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (length < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                continue;
        }
        if (length <= 0) {
            _broken = true;
            abandon();
            return -1;
        }
        sent += static_cast<std::size_t>(length);
    }
    return static_cast<ssize_t>(size);
}

bool ConnectionStream::awaitRequest(std::chrono::milliseconds idle) const {
    // A reply that the system holds still goes out once the socket closes: a client that reads very slowly may be
    // seen to take nothing for that long.
    return hasReadAhead() || awaitWhileTaken(POLLIN, idle);
}

bool ConnectionStream::awaitTaken() {
    int unsent = 0;
    if (_broken || ::ioctl(_socket, SIOCOUTQNSD, &unsent) != 0)
        return false;
    if (unsent < UNSENT_BYTES / 2)
        return true;
    // While this is set, the socket is writable only once less than half of it waits to be sent; unset, the system
    // takes a whole reply at once, and sends it at the client's pace.
    ::setsockopt(_socket, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &UNSENT_BYTES, sizeof UNSENT_BYTES);
    const bool taken = is_writable();
    const int systemDefault = 0;
    ::setsockopt(_socket, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &systemDefault, sizeof systemDefault);
    if (!taken)
        abandon();
    return taken;
}

void ConnectionStream::finish(std::chrono::milliseconds most, std::size_t mostBytes) {
    ::shutdown(_socket, SHUT_WR);
    _readFrom = _readTo = 0;
    const auto end = Clock::now() + most;
    std::array<char, 16 << 10> ignored{};
    for (std::size_t dropped = 0;
         dropped < mostBytes && await(POLLIN, std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()));) {
        const ssize_t length = ::recv(_socket, ignored.data(), ignored.size(), MSG_DONTWAIT);
        if (length <= 0)
            return;
        dropped += static_cast<std::size_t>(length);
    }
}

bool ConnectionStream::awaitWhileTaken(short events, std::chrono::milliseconds window) const {
    for (int before = held();;) {
        if (await(events, window))
            return true;
        // Nothing was taken in a whole wait, or nothing was left to take.
        const int now = held();
        if (now >= before)
            return false;
        before = now;
    }
}

int ConnectionStream::held() const {
    // What the system has sent but the client has not acknowledged, and what it has yet to send. It falls whenever
    // the client's system acknowledges some, which it does once it has room for a good part of its receive buffer.
    int bytes = 0;
    return ::ioctl(_socket, SIOCOUTQ, &bytes) == 0 ? bytes : 0;
}

void ConnectionStream::abandon() {
    // What the client has not taken is dropped when the socket closes, rather than held by the system for a client
    // that may never take it.
    if (held() > 0) {
        const linger reset{.l_onoff = 1, .l_linger = 0};
        ::setsockopt(_socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    describe(_socket, ::getpeername, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    describe(_socket, ::getsockname, ip, port);
}

bool ConnectionStream::await(short events, std::chrono::milliseconds timeout) const {
    const auto end =
        std::min(Clock::now() + timeout,
                 (events & POLLIN) != 0 ? _deadline.value_or(Clock::time_point::max()) : Clock::time_point::max());
    pollfd watched{.fd = _socket, .events = events, .revents = 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() < 0)
            return false;
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

} // namespace server
