#include "server/http/Listener.h"

#include "server/http/ConnectionStream.h"
#include "server/http/Connections.h"
#include "server/http/Router.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <limits>
#include <thread>

namespace server {

namespace {

constexpr std::size_t MAX_BODY_BYTES = 1 << 20;
/// The request line and the headers together. The library bounds each line, but not their number.
constexpr std::size_t MAX_HEAD_BYTES = 64 << 10;
/// For each read and write of a request that has begun.
constexpr std::chrono::seconds TRANSFER_TIMEOUT{10};

/// Accepting only hands the socket on, so it needs no pool.
class InlineQueue : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

Request convert(const httplib::Request& source) {
    Request request;
    request.method = source.method;
    request.body = source.body;
    // The library's own path is decoded as a whole, which would turn an encoded "/" in an id into a separator.
    for (const std::string& segment : splitPath(source.target.substr(0, source.target.find('?'))))
        request.path.push_back(httplib::detail::decode_url(segment, false));
    request.variables.insert(source.params.begin(), source.params.end());
    for (auto [name, value] : source.headers) {
        std::string lowered = name;
        std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
        request.headers.emplace(std::move(lowered), std::move(value));
    }
    return request;
}

void write(Response response, httplib::Response& target) {
    target.status = static_cast<int>(response.status);
    target.set_header("Content-Type", response.contentType);
    for (const auto& [name, value] : response.headers)
        target.set_header(name, value);
    target.body = std::move(response.body);
}

/// The methods whose body the library reads. On any other, a body would be taken for the next request.
bool takesBody(const std::string& method) {
    return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE" || method == "PRI";
}

/// The length in plain decimal digits, without the zeros it may begin with; empty for anything else. The library reads
/// "-5" as a huge length and "5x" as 5.
std::string plainLength(const std::string& value) {
    if (value.empty() || !std::ranges::all_of(value, [](unsigned char c) { return std::isdigit(c) != 0; }))
        return {};
    const std::size_t first = value.find_first_not_of('0');
    return first == std::string::npos ? "0" : value.substr(first);
}

/// A request whose body the library might take for another than the client meant, or whose size is known only once it
/// has been read or unpacked, which would get round the size limit. Any of them ends its connection.
std::optional<Response> refuseBody(const httplib::Request& request) {
    if (request.has_header("Transfer-Encoding"))
        return Response::error(Status::LengthRequired, "A body needs a Content-Length");
    if (request.has_header("Content-Encoding"))
        return Response::error(Status::UnsupportedType, "A body must not be compressed");
    const auto [first, last] = request.headers.equal_range("Content-Length");
    std::string length = first == last ? "0" : plainLength(first->second);
    for (auto it = first; it != last && !length.empty(); ++it) {
        if (plainLength(it->second) != length)
            length.clear();
    }
    if (length.empty())
        return Response::error(Status::BadRequest, "A body needs one Content-Length in plain digits");
    if (length != "0" && !takesBody(request.method))
        return Response::error(Status::BadRequest, fmt::format("A {} takes no body", request.method));
    return std::nullopt;
}

/// Keeps the library from acting on a request by itself: from matching its path, parsing forms, cutting ranges,
/// compressing, and waiting for a body that was never announced. True when the connection may serve another request
/// after this one; else the client has asked to close it, or the reply says that it closes.
bool normalise(httplib::Request& request) {
    request.path = "/";
    request.ranges.clear();
    request.headers.erase("Content-Type");
    request.headers.erase("Accept-Encoding");
    if (!request.has_header("Content-Length"))
        request.set_header("Content-Length", "0");
    // The library hears only a "close" spelt so, where the header's value is not case-sensitive.
    std::string connection = request.get_header_value("Connection");
    std::ranges::transform(connection, connection.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!refuseBody(request))
        return connection != "close";
    request.headers.erase("Connection");
    request.set_header("Connection", "close");
    return false;
}

/// Ends the input of a request whose request line and headers go on for longer than they may, so that endless headers
/// cannot fill the memory, or that holds a line which the library would pass over or read otherwise than a proxy in
/// front of the server may: a line ended by a bare LF, a NUL, a line folded onto the one before, a space in a field's
/// name, and a length or transfer coding that is not plain. The library then answers 400, and the connection closes.
/// The body has a limit of its own.
class HeadBoundStream : public httplib::Stream {
public:
    explicit HeadBoundStream(httplib::Stream& source) : _source(source) {}

    /// Once the headers have been read.
    void lift() {
        _left = std::numeric_limits<std::size_t>::max();
        _inHead = false;
    }
    /// The rest of the headers would be taken for the next request.
    bool exhausted() const { return _left == 0; }

    bool is_readable() const override { return _left > 0 && _source.is_readable(); }
    bool is_writable() const override { return _source.is_writable(); }

    ssize_t read(char* buffer, size_t size) override {
        if (_left == 0)
            return -1;
        const ssize_t length = _source.read(buffer, std::min(size, _left));
        if (length > 0)
            _left -= static_cast<std::size_t>(length);
        if (_inHead && length > 0 && !std::all_of(buffer, buffer + length, [this](char byte) { return take(byte); }))
            _left = 0;
        return _left == 0 ? -1 : length;
    }

    ssize_t write(const char* buffer, size_t size) override { return _source.write(buffer, size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { _source.get_remote_ip_and_port(ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { _source.get_local_ip_and_port(ip, port); }
    socket_t socket() const override { return _source.socket(); }

private:
    /// False for a byte that makes the head one that is not read one way only.
    bool take(char byte) {
        const bool afterCr = _afterCr;
        _afterCr = byte == '\r';
        if (byte == '\0' || (afterCr && byte != '\n'))
            return false;
        if (byte == '\n')
            return afterCr && endLine();
        if (byte == '\r')
            return true;
        const bool blank = byte == ' ' || byte == '\t';
        if (_lineStart && blank)
            return false;
        _lineStart = false;
        if (_line == 0)
            return true;
        if (!_inValue) {
            if (blank)
                return false;
            _inValue = byte == ':';
            if (!_inValue)
                _name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(byte))));
            return true;
        }
        // The library decodes a value's percent signs, which a proxy does not.
        const bool framing = _name == "content-length" || _name == "transfer-encoding";
        if (framing && byte == '%')
            return false;
        if (framing && !blank)
            _value.push_back(byte);
        return true;
    }

    bool endLine() {
        // The library passes over an empty length or transfer coding, which another reader of the head may not; any
        // other that is not plain is refused with the rest.
        const bool plain = (_name != "content-length" && _name != "transfer-encoding") || !_value.empty();
        const bool named = _line == 0 || _lineStart || _inValue;
        ++_line;
        _lineStart = true;
        _inValue = false;
        _name.clear();
        _value.clear();
        return plain && named;
    }

    httplib::Stream& _source;
    std::size_t _left = MAX_HEAD_BYTES;
    bool _inHead = true;
    /// Of the head, the request line being 0.
    std::size_t _line = 0;
    bool _lineStart = true;
    bool _afterCr = false;
    bool _inValue = false;
    std::string _name;
    std::string _value;
};

std::string reachableName(const std::string& host) {
    if (host == "0.0.0.0" || host == "::") {
        std::array<char, HOST_NAME_MAX + 1> name{};
        return ::gethostname(name.data(), HOST_NAME_MAX) == 0 ? name.data() : "localhost";
    }
    return host.find(':') == std::string::npos ? host : "[" + host + "]";
}

} // namespace

class Listener::Transport : private httplib::Server {
public:
    explicit Transport(const ConnectionLimits& limits) : _limits(limits) {
        new_task_queue = [] { return new InlineQueue; };
        set_tcp_nodelay(true);
        set_payload_max_length(MAX_BODY_BYTES);
        set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(limits.idle).count());
        set_keep_alive_max_count(INT_MAX);
        // The library's default, SO_REUSEPORT, would let a second server share a busy port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            auto refusal = refuseBody(request);
            if (!refusal)
                return HandlerResponse::Unhandled;
            write(std::move(*refusal), response);
            return HandlerResponse::Handled;
        });
        set_error_handler([](const httplib::Request&, httplib::Response& response) {
            const auto status = static_cast<Status>(response.status);
            if (response.body.empty())
                write(Response::error(status, status == Status::TooLarge ? "The body is too large" : "Bad request"),
                      response);
        });
    }

    ~Transport() override {
        if (_acceptor.joinable()) {
            stop();
            _acceptor.join();
        } else if (svr_sock_ != INVALID_SOCKET) {
            ::close(svr_sock_);
        }
    }

    /// Gives the port that was taken.
    int bind(const std::string& host, int port) {
        errno = 0;
        const int taken = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (taken < 0)
            throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port,
                                                 errno != 0 ? std::strerror(errno) : "unknown address"));
        // The library listens with a backlog of five, which makes a crowd of clients wait for seconds.
        ::listen(svr_sock_, SOMAXCONN);
        return taken;
    }

    void start(Listener::Handler handler) {
        _handler = std::move(handler);
        const auto route = [this](const httplib::Request& request, httplib::Response& response) {
            // A connection that has been displaced cannot send the reply, and must not change anything.
            if (!servedConnection->beginWork()) {
                write(Response::error(Status::Unavailable, "The server is busy"), response);
                return;
            }
            routed = true;
            write(answer(convert(request)), response);
            // Sending the reply is the client's part: one that does not read it gives up its place to a newcomer.
            servedConnection->endWork();
        };
        Get("/", route).Post("/", route).Put("/", route).Delete("/", route).Patch("/", route).Options("/", route);
        _acceptor = std::thread([this] {
            listen_after_bind();
            _acceptorEnded = true;
        });
        // A stop that comes before the accept loop runs would be ignored.
        while (!is_running() && !_acceptorEnded)
            std::this_thread::yield();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        _connections.adopt(socket);
        return true;
    }

    /// Answers the requests of one connection in turn, however many of them arrive at once.
    void serve(Connections::Handle& connection) {
        servedConnection = &connection;
        ConnectionStream stream(connection.socket(), TRANSFER_TIMEOUT);
        // A crowd that connects and sends nothing must not hold its places for long.
        stream.setDeadline(ConnectionStream::Clock::now() + _limits.head);
        bool open = true;
        for (bool first = true; open && stream.awaitInput(_limits.idle); first = false) {
            // Nor one that sends its later heads a byte at a time. Their first byte is here, or was read ahead.
            if (!first)
                stream.setDeadline(ConnectionStream::Clock::now() + _limits.head);
            bool closedByClient = false;
            bool framed = false;
            HeadBoundStream bounded(stream);
            const auto prepare = [&](httplib::Request& request) {
                bounded.lift();
                stream.setDeadline(std::nullopt);
                framed = normalise(request);
            };
            routed = false;
            const bool answered = process_request(bounded, false, closedByClient, prepare);
            connection.endWork();
            // A request that the library answered by itself, such as one whose body was too large or came too slowly,
            // may have left part of its body unread, which must not be taken for a request. What was read ahead goes
            // with the stream.
            open = answered && framed && routed && !bounded.exhausted() && !closedByClient && !stream.broken() &&
                   !connection.displaced();
        }
    }

    Response answer(Request request) const {
        try {
            return _handler(request);
        } catch (const Refusal& refusal) {
            return Response::error(refusal.status(), refusal.what());
        } catch (const std::exception& error) {
            fmt::print(stderr, "Companion server: {}\n", error.what());
            return Response::error(Status::InternalError, "The server failed");
        }
    }

    /// The connection that the calling thread serves, for the route to find; each has a thread of its own.
    static thread_local Connections::Handle* servedConnection;
    /// Whether the route has taken the request that the calling thread serves.
    static thread_local bool routed;

    const ConnectionLimits _limits;
    Listener::Handler _handler;
    std::thread _acceptor;
    std::atomic<bool> _acceptorEnded = false;
    Connections _connections{_limits.maxConnections, [this](Connections::Handle& connection) { serve(connection); }};
};

thread_local Connections::Handle* Listener::Transport::servedConnection = nullptr;
thread_local bool Listener::Transport::routed = false;

Listener::Listener(const std::string& host, int port, const ConnectionLimits& limits)
    : _transport(std::make_unique<Transport>(limits)) {
    _url = fmt::format("http://{}:{}", reachableName(host), _transport->bind(host, port));
}

Listener::~Listener() = default;

void Listener::start(Handler handler) {
    _transport->start(std::move(handler));
}

bool isLoopback(const std::string& host) {
    in_addr address{};
    if (::inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "::1";
}

} // namespace server
