#include "server/http/Listener.h"

#include "server/http/ConnectionStream.h"
#include "server/http/Connections.h"
#include "server/http/HeadBoundStream.h"
#include "server/http/Router.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <thread>

namespace server {

namespace {

constexpr std::size_t MAX_BODY_BYTES = 1 << 20;
/// The request line and the headers together. The library bounds each line, but not their number.
constexpr std::size_t MAX_HEAD_BYTES = 64 << 10;
/// After a refusal that ends the connection, how long and how much of what the client still sends is passed over, so
/// that it can read the reply: enough for a body a few times the limit, and not so much that a client can keep the
/// server reading.
constexpr std::chrono::seconds FINISH_TIMEOUT{1};
constexpr std::size_t FINISH_BYTES = 4 * MAX_BODY_BYTES;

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

bool exceedsBodyLimit(const std::string& plain) {
    return plain.size() > std::to_string(MAX_BODY_BYTES).size() || std::stoull(plain) > MAX_BODY_BYTES;
}

/// A request whose body the library might take for another than the client meant, whose size is known only once it
/// has been read or unpacked, which would get round the size limit, or that announces more than the limit, which the
/// library would read to its end to pass over it. Any of them ends its connection.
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
    if (exceedsBodyLimit(length))
        return Response::error(Status::TooLarge, "The body is too large");
    return std::nullopt;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// Whether one of the options of the `Connection` header is `option`, which is in lower case. The header is a list of
/// options in any case, and may come on several lines.
bool hasConnectionOption(const httplib::Request& request, std::string_view option) {
    const auto [first, last] = request.headers.equal_range("Connection");
    for (auto it = first; it != last; ++it) {
        for (std::string_view options = it->second; !options.empty();) {
            const std::size_t comma = std::min(options.find(','), options.size());
            if (std::ranges::equal(trimmed(options.substr(0, comma)), option,
                                   [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
                return true;
            options.remove_prefix(std::min(comma + 1, options.size()));
        }
    }
    return false;
}

/// Whether the client asks for the connection to close after the reply; HTTP/1.0 keeps it open only when asked to.
bool asksToClose(const httplib::Request& request) {
    return hasConnectionOption(request, "close") ||
           (request.version == "HTTP/1.0" && !hasConnectionOption(request, "keep-alive"));
}

/// How one request is to be taken, settled once its head has been read.
struct Framing {
    /// Answers the request in place of the route.
    std::optional<Response> refusal;
    /// The connection may serve another request after this one; else the reply says that it closes.
    bool keepsOpen = false;
};

Framing frame(const httplib::Request& request) {
    Framing framing{.refusal = refuseBody(request)};
    framing.keepsOpen = !framing.refusal && !asksToClose(request);
    return framing;
}

/// Keeps the library from acting on the request by itself: from matching its path, parsing forms, cutting ranges,
/// compressing, waiting for a body that was never announced, and keeping open a connection that is to close without
/// saying so in the reply.
void restrain(httplib::Request& request, const Framing& framing) {
    request.path = "/";
    request.ranges.clear();
    request.headers.erase("Content-Type");
    request.headers.erase("Accept-Encoding");
    if (!request.has_header("Content-Length"))
        request.set_header("Content-Length", "0");
    if (!framing.keepsOpen) {
        // The library says that the connection closes only for a "close" spelt so.
        request.headers.erase("Connection");
        request.set_header("Connection", "close");
    }
}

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
        set_pre_routing_handler([](const httplib::Request&, httplib::Response& response) {
            if (!exchange->framing.refusal)
                return HandlerResponse::Unhandled;
            write(std::move(*exchange->framing.refusal), response);
            return HandlerResponse::Handled;
        });
        // A request that is refused gets its refusal at once rather than an invitation to send its body.
        set_expect_100_continue_handler([](const httplib::Request&, httplib::Response& response) {
            if (!exchange->framing.refusal)
                return 100;
            const auto status = static_cast<int>(exchange->framing.refusal->status);
            write(std::move(*exchange->framing.refusal), response);
            return status;
        });
        set_error_handler([](const httplib::Request& request, httplib::Response& response) {
            // An answer of the library's own: the head could not be read, or the body did not come whole. The route
            // did not take the request, so the connection closes, and the library says so only for a request that
            // asks for it. The request is the library's own, a variable of the call that is answering it.
            if (!response.body.empty())
                return;
            const auto status = static_cast<Status>(response.status);
            write(Response::error(status, status == Status::TooLarge ? "The body is too large" : "Bad request"),
                  response);
            auto& asked = const_cast<httplib::Request&>(request);
            asked.headers.erase("Connection");
            asked.set_header("Connection", "close");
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
            if (!exchange->connection.beginWork()) {
                write(Response::error(Status::Unavailable, "The server is busy"), response);
                return;
            }
            exchange->routed = true;
            write(answer(convert(request)), response);
            // An HTTP/1.0 client takes the connection to close unless told otherwise.
            if (request.version == "HTTP/1.0" && exchange->framing.keepsOpen)
                response.set_header("Connection", "keep-alive");
            // Sending the reply is the client's part: one that does not read it gives up its place to a newcomer.
            exchange->connection.endWork();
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
        ConnectionStream stream(connection.socket(), _limits.transfer, _limits.idle);
        // A crowd that connects and sends nothing must not hold its places for long.
        stream.setDeadline(ConnectionStream::Clock::now() + _limits.head);
        bool open = true;
        bool refused = false;
        for (bool first = true; open && stream.awaitRequest(_limits.idle); first = false) {
            if (!stream.awaitTaken() || connection.displaced())
                break;
            // Nor one that sends its later heads a byte at a time. Their first byte is here, or was read ahead.
            if (!first)
                stream.setDeadline(ConnectionStream::Clock::now() + _limits.head);
            // The library's own reading of `Connection`, left aside: it hears an option only spelt as a whole and so.
            bool libraryHeardClose = false;
            HeadBoundStream bounded(stream, MAX_HEAD_BYTES);
            Exchange current{.connection = connection};
            exchange = &current;
            const auto settle = [&](httplib::Request& request) {
                bounded.lift();
                stream.setDeadline(std::nullopt);
                current.framing = frame(request);
                restrain(request, current.framing);
            };
            const bool answered = process_request(bounded, false, libraryHeardClose, settle);
            exchange = nullptr;
            connection.endWork();
            // A request that the library answered by itself, such as one whose body came too slowly, may have left
            // part of its body unread, which must not be taken for a request. What was read ahead goes with the stream.
            open = answered && current.framing.keepsOpen && current.routed && !bounded.exhausted() &&
                   !stream.broken() && !connection.displaced();
            // A refusal that ends the connection may come while the client still sends what was refused.
            refused = answered && (!current.routed || current.framing.refusal) && !stream.broken();
        }
        if (refused && !connection.displaced())
            stream.finish(FINISH_TIMEOUT, FINISH_BYTES);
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

    /// The request that a connection's thread serves, for the handlers that the library calls to find.
    struct Exchange {
        Connections::Handle& connection;
        Framing framing = {};
        /// The route has taken the request.
        bool routed = false;
    };
    static thread_local Exchange* exchange;

    const ConnectionLimits _limits;
    Listener::Handler _handler;
    std::thread _acceptor;
    std::atomic<bool> _acceptorEnded = false;
    Connections _connections{_limits.maxConnections, [this](Connections::Handle& connection) { serve(connection); }};
};

thread_local Listener::Transport::Exchange* Listener::Transport::exchange = nullptr;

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
