#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <optional>

namespace server {

/// One connection's socket, as the library reads and writes it for all of that connection's requests. The library
/// reads a head a character at a time, which takes a block from the socket, and the rest of the block may already be
/// the next request; so what was read ahead stays here rather than with the request that read it.
class ConnectionStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    /// Each read waits for the socket at most `readTimeout`, and each write until the client has taken nothing for
    /// `takeTimeout`. A write returns once the system holds all it was given, which for a reply of the usual size is
    /// at once; the system then sends it at the client's pace, however slowly it reads, even once the socket is closed.
    ConnectionStream(int socket, std::chrono::milliseconds readTimeout, std::chrono::milliseconds takeTimeout);

    /// True at once while input that was read ahead waits; otherwise waits at most `timeout` for input.
    bool awaitInput(std::chrono::milliseconds timeout) const;
    /// Waits for the first byte of the next request, for `idle` from the last moment that the client took some of
    /// what was written; so one that is still taking a reply slowly is not closed for that. False when none came.
    [[nodiscard]] bool awaitRequest(std::chrono::milliseconds idle) const;
    /// Waits until all but a few kilobytes of what was written have gone to the client, for as long as it takes some
    /// in every `takeTimeout`; false once it has taken none for that long, or when a write has failed. A request sent
    /// ahead waits for this, so a client that reads none of its replies gets no more of them worked on than fill its
    /// receive buffer and those kilobytes, and meanwhile waits for its client rather than for the server.
    [[nodiscard]] bool awaitTaken();
    /// Before a close that the client may not expect: it may still be sending what the server refused, and a close
    /// with input unread would reset the connection, and with it the reply, which the client may not have read yet.
    /// So the server stops sending, and passes over what comes for at most `most`, or `mostBytes`.
    void finish(std::chrono::milliseconds most, std::size_t mostBytes);
    /// No wait for input lasts beyond it, while it is set; writes are not bound by it.
    void setDeadline(std::optional<Clock::time_point> deadline) { _deadline = deadline; }
    /// A write has failed, and what the client has got of a reply is cut short. The library ignores a failed write of
    /// a reply's head, so the connection must be closed here.
    bool broken() const { return _broken; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* buffer, size_t size) override;
    ssize_t write(const char* buffer, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return _socket; }

private:
    /// As large as the library's own blocks.
    static constexpr std::size_t READ_AHEAD_BYTES = 4096;
    /// The low-water mark while a request sent ahead waits: it is worked on once less than half of this waits to be
    /// sent.
    static constexpr int UNSENT_BYTES = 16 << 10;

    bool await(short events, std::chrono::milliseconds timeout) const;
    /// Waits for the events for as long as the client takes some of what was written in every `window`.
    bool awaitWhileTaken(short events, std::chrono::milliseconds window) const;
    int held() const;
    /// The connection is to close without its client having taken the rest of a reply, which it cannot take whole any
    /// more: that rest goes once the socket closes.
    void abandon();
    bool hasReadAhead() const { return _readFrom < _readTo; }

    int _socket;
    std::chrono::milliseconds _readTimeout;
    std::chrono::milliseconds _takeTimeout;
    std::optional<Clock::time_point> _deadline;
    std::array<char, READ_AHEAD_BYTES> _readAhead{};
    std::size_t _readFrom = 0;
    std::size_t _readTo = 0;
    bool _broken = false;
};

} // namespace server
