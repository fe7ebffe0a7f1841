#include "server/http/Connections.h"
#include "server/http/Listener.h"
#include "tests/server/ServerTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>
#include <future>
#include <optional>
#include <thread>

namespace server::test {

using ConnectionTest = ServerTest;

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Clock = std::chrono::steady_clock;

struct Received {
    std::string text;
    /// By the server, before the wait ended.
    bool closed = false;
};

/// A client socket that sends what an HTTP client would not: nothing at all, half a request, or several at once.
class RawConnection {
public:
    /// A small `receiveBuffer` soon stops the server's replies to a client that reads nothing.
    explicit RawConnection(int port, int receiveBuffer = 0) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (receiveBuffer > 0)
            ::setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawConnection() { ::close(_socket); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void send(const std::string& text) const { EXPECT_TRUE(trySend(text)); }
    /// False once the server has closed the connection.
    bool trySend(const std::string& text) const {
        return ::send(_socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }

    /// True once a reply has begun to arrive; it stays unread.
    bool replyBegins(Clock::duration timeout) const {
        pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
        return ::poll(&watched, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(timeout).count())) > 0;
    }

    /// What arrives until the server closes the connection, until `timeout` has passed, or until `most` bytes have.
    Received receive(Clock::duration timeout, std::size_t most = std::string::npos) const {
        Received received;
        const auto end = Clock::now() + timeout;
        std::array<char, 4096> buffer{};
        while (received.text.size() < most) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
            pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
            if (left <= 0 || ::poll(&watched, 1, static_cast<int>(left)) <= 0)
                return received;
            const ssize_t length =
                ::recv(_socket, buffer.data(), std::min(buffer.size(), most - received.text.size()), 0);
            if (length <= 0) {
                received.closed = true;
                return received;
            }
            received.text.append(buffer.data(), static_cast<std::size_t>(length));
        }
        return received;
    }

private:
    int _socket;
};

std::string request(const std::string& method, const std::string& path, const std::string& body = "",
                    const std::string& connection = "keep-alive") {
    return method + " " + path + " HTTP/1.1\r\nHost: localhost\r\nX-Api-Token: " + DEFAULT_API_TOKEN +
           "\r\nConnection: " + connection + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// The status and body of each reply, in the order they came.
std::vector<std::pair<int, Json>> replies(const std::string& text) {
    std::vector<std::pair<int, Json>> found;
    for (std::size_t start = text.find("HTTP/1.1 "); start != std::string::npos;) {
        const std::size_t next = text.find("HTTP/1.1 ", start + 1);
        const std::string reply = text.substr(start, next - start);
        const std::size_t body = reply.find("\r\n\r\n");
        found.emplace_back(std::stoi(reply.substr(9, 3)),
                           body == std::string::npos ? Json() : Json::parse(reply.substr(body + 4), nullptr, false));
        start = next;
    }
    return found;
}

/// Sends `text` on a connection of its own, and expects `count` replies, each a 200, and then the connection closed.
void expectAllAnsweredThenClosed(int port, const std::string& text, std::size_t count) {
    const RawConnection client(port);
    client.send(text);
    const Received received = client.receive(3s);
    EXPECT_TRUE(received.closed);
    const auto answers = replies(received.text);
    ASSERT_EQ(answers.size(), count) << received.text;
    for (const auto& [status, body] : answers)
        EXPECT_EQ(status, 200);
}

/// Sends `text` on a connection of its own, and expects one reply with `status` that says the connection closes, and
/// then the connection closed.
void expectOneReplyThenClosed(int port, const std::string& what, const std::string& text, int status) {
    const RawConnection client(port);
    client.send(text);
    const Received received = client.receive(3s);
    EXPECT_TRUE(received.closed) << what;
    const auto answers = replies(received.text);
    ASSERT_EQ(answers.size(), 1U) << what << ": " << received.text;
    EXPECT_EQ(answers[0].first, status) << what;
    EXPECT_THAT(received.text, testing::HasSubstr("Connection: close")) << what;
}

} // namespace

TEST(ConnectionReplies, AClientThatReadsNoneGetsNoMoreWorkedOnThanAFewKilobytes) {
    std::atomic<std::size_t> answered = 0;
    Listener listener("127.0.0.1", 0);
    listener.start([&](Request&) {
        ++answered;
        return Response{.contentType = "text/plain", .body = std::string(100 << 10, 'x')};
    });
    const int port = std::stoi(listener.url().substr(listener.url().rfind(':') + 1));

    std::string requests;
    for (int i = 0; i < 20; ++i)
        requests += request("GET", "/large", "", i < 19 ? "keep-alive" : "close");
    const RawConnection client(port, 4096);
    client.send(requests);
    ASSERT_TRUE(client.replyBegins(5s));
    std::this_thread::sleep_for(300ms);
    // The kernel would take megabytes of replies, and the server would go on working for a client that reads none.
    EXPECT_EQ(answered, 1U);

    // One that reads them gets them all.
    const Received received = client.receive(3s);
    EXPECT_EQ(replies(received.text).size(), 20U);
    EXPECT_EQ(answered, 20U);
}

TEST(ConnectionReplies, AStopWaitsOnlyBrieflyForAClientThatReadsNothing) {
    std::atomic<std::size_t> answered = 0;
    std::optional<Listener> listener(std::in_place, "127.0.0.1", 0);
    listener->start([&](Request&) {
        ++answered;
        return Response{.contentType = "text/plain", .body = std::string(100 << 10, 'x')};
    });
    const int port = std::stoi(listener->url().substr(listener->url().rfind(':') + 1));
    std::string requests;
    for (int i = 0; i < 20; ++i)
        requests += request("GET", "/large");
    const RawConnection client(port, 4096);
    client.send(requests);
    ASSERT_TRUE(client.replyBegins(5s));

    const auto start = Clock::now();
    listener.reset();
    EXPECT_LT(Clock::now() - start, Connections::STOP_GRACE + 1s);
    EXPECT_EQ(answered, 1U) << "nothing more is served once the stop has begun";
}

TEST(ConnectionReplies, AClientThatReadsSlowlyGetsItsWholeReplyYetGivesUpItsPlaceToANewcomer) {
    constexpr std::size_t REPLY = 20 << 10;
    Listener listener("127.0.0.1", 0, {.maxConnections = 1, .idle = 1s, .transfer = 150ms});
    listener.start([&](Request&) { return Response{.contentType = "text/plain", .body = std::string(REPLY, 'x')}; });
    const int port = std::stoi(listener.url().substr(listener.url().rfind(':') + 1));

    // Its system acknowledges what it has read only once it has room for a good part of its buffer, less often than a
    // client may take to send more of a request; yet it reads a little every moment, for far longer than a connection
    // may wait between requests, and it has sent its second request ahead.
    {
        const RawConnection slow(port, 4096);
        slow.send(request("GET", "/large") + request("GET", "/large"));
        const auto start = Clock::now();
        std::string text;
        std::size_t whole = std::string::npos;
        while (text.size() < whole && Clock::now() - start < 20s) {
            const Received part = slow.receive(100ms, 1024);
            text += part.text;
            if (part.closed)
                break;
            if (const std::size_t head = text.find("\r\n\r\n"); whole == std::string::npos && head != std::string::npos)
                whole = 2 * (head + 4 + REPLY);
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_GT(Clock::now() - start, 3s) << "the client was not slow enough to show the fault";
        const auto answers = replies(text);
        ASSERT_EQ(answers.size(), 2U) << text.substr(0, 300);
        EXPECT_EQ(text.size(), whole);
        // And the connection still serves.
        slow.send(request("GET", "/large", "", "close"));
        const Received last = slow.receive(3s);
        EXPECT_TRUE(last.closed);
        EXPECT_EQ(last.text.size() - last.text.find("\r\n\r\n") - 4, REPLY);
    }

    // One that waits for its client to take a reply is displaced at once by a newcomer.
    const RawConnection waiting(port, 4096);
    waiting.send(request("GET", "/large"));
    ASSERT_TRUE(waiting.replyBegins(2s));
    const auto start = Clock::now();
    const RawConnection newcomer(port);
    newcomer.send(request("GET", "/large", "", "close"));
    EXPECT_TRUE(newcomer.receive(2s).closed);
    EXPECT_TRUE(waiting.receive(2s).closed);
    EXPECT_LT(Clock::now() - start, 1s);
}

TEST(ConnectionPlaces, APlaceStaysTakenUntilItsThreadHasEndedAndANewcomerWaitsForOne) {
    constexpr std::size_t PLACES = 2;
    constexpr std::size_t NEWCOMERS = PLACES + Connections::MAX_WINDING_DOWN + 3;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<std::size_t> started = 0;
    std::atomic<std::size_t> refused = 0;
    std::atomic<std::size_t> worked = 0;
    std::atomic<std::size_t> running = 0;
    std::atomic<std::size_t> mostRunning = 0;
    std::vector<int> clients(NEWCOMERS, -1);
    {
        // Each thread is held up, as behind a busy database, and asks to work once it may go on.
        Connections connections(PLACES, [&](Connections::Handle& connection) {
            ++started;
            const std::size_t now = ++running;
            for (std::size_t most = mostRunning; now > most && !mostRunning.compare_exchange_weak(most, now);) {
            }
            released.wait();
            if (connection.beginWork()) {
                connection.endWork();
                ++worked;
            } else {
                ++refused;
            }
            --running;
        });
        const auto startedSoon = [&](std::size_t expected) {
            const auto end = Clock::now() + 5s;
            while (started < expected && Clock::now() < end)
                std::this_thread::sleep_for(1ms);
            std::this_thread::sleep_for(50ms);
            return started.load();
        };
        std::jthread adopter([&] {
            for (int& client : clients) {
                std::array<int, 2> ends{};
                ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0);
                client = ends[1];
                connections.adopt(ends[0]);
            }
        });

        // Those beyond the places displaced one each while few were winding down; the next waits, and is not closed.
        EXPECT_EQ(startedSoon(PLACES + Connections::MAX_WINDING_DOWN), PLACES + Connections::MAX_WINDING_DOWN);
        pollfd watched{.fd = clients[PLACES + Connections::MAX_WINDING_DOWN], .events = POLLIN, .revents = 0};
        EXPECT_EQ(::poll(&watched, 1, 0), 0);

        // Once their threads have ended, the displaced give their places up, and did no work; the waiting newcomers
        // then get places, and the threads never outnumber the places and those winding down. Which of the last are
        // displaced depends on when the threads end.
        release.set_value();
        adopter.join();
        EXPECT_EQ(startedSoon(NEWCOMERS), NEWCOMERS);
        const auto end = Clock::now() + 2s;
        while (refused + worked < NEWCOMERS && Clock::now() < end)
            std::this_thread::sleep_for(1ms);
        EXPECT_EQ(refused + worked, NEWCOMERS);
        EXPECT_GE(refused, Connections::MAX_WINDING_DOWN);
        EXPECT_EQ(mostRunning, PLACES + Connections::MAX_WINDING_DOWN);
    }
    for (const int client : clients)
        ::close(client);
}

TEST_F(ConnectionTest, AnswersRequestsSentBackToBackInOrder) {
    const RawConnection client(options.port);
    client.send(request("POST", "/api/cz/questions/batch", R"({"ids": [2]})") +
                request("GET", "/api/cz/submittedQuestions/state/") + request("GET", "/api/cz/packs", "", "close"));

    const Received received = client.receive(5s);
    EXPECT_TRUE(received.closed);
    const auto answers = replies(received.text);
    ASSERT_EQ(answers.size(), 3U) << received.text;
    for (const auto& [status, body] : answers)
        EXPECT_EQ(status, 200);
    EXPECT_THAT(answers[0].second.dump(), testing::HasSubstr("Kolik nohou"));
    EXPECT_TRUE(answers[1].second.contains("open")) << answers[1].second;
    EXPECT_EQ(pluck(answers[2].second["packs"], "id"), Json({7, 8}));
}

TEST_F(ConnectionTest, ACrowdThatOnlyConnectsMakesRoomForAnHonestRequest) {
    constexpr std::size_t PLACES = 20;
    constexpr std::size_t CROWD = PLACES + 5;
    options.connections = {.maxConnections = PLACES, .head = 1min, .idle = 1min};
    restart();
    std::deque<RawConnection> crowd;
    for (std::size_t i = 0; i < CROWD; ++i)
        crowd.emplace_back(options.port);

    const auto start = Clock::now();
    EXPECT_EQ(game().get("/packs").status, 200);
    EXPECT_LT(Clock::now() - start, 2s);

    // Those that waited the longest made room, for the five of the crowd beyond the places and for the honest one.
    const std::size_t displaced = CROWD - PLACES + 1;
    for (std::size_t i = 0; i < displaced; ++i)
        EXPECT_TRUE(crowd[i].receive(2s).closed) << "connection " << i;
    for (const std::size_t i : {displaced, CROWD - 1})
        EXPECT_FALSE(crowd[i].receive(200ms).closed) << "connection " << i;
}

TEST_F(ConnectionTest, AConnectionThatSendsNoRequestSoonIsClosed) {
    options.connections.head = 300ms;
    restart();
    const RawConnection silent(options.port);
    const RawConnection halfHead(options.port);
    const RawConnection honest(options.port);
    halfHead.send("GET /api/cz/packs HTTP/1.1\r\nHost: localhost\r\n");
    honest.send(request("GET", "/api/cz/packs"));

    const auto start = Clock::now();
    for (const RawConnection* connection : {&silent, &halfHead}) {
        const Received received = connection->receive(3s);
        EXPECT_TRUE(received.closed);
        EXPECT_THAT(received.text, testing::Not(testing::HasSubstr("200 OK")));
    }
    EXPECT_LT(Clock::now() - start, 2s);

    // Once a connection has sent its first request, it may wait as long as any between requests.
    std::this_thread::sleep_for(2 * options.connections.head);
    honest.send(request("GET", "/api/cz/submittedQuestions/state/", "", "close"));
    const Received received = honest.receive(3s);
    EXPECT_TRUE(received.closed);
    const auto answers = replies(received.text);
    ASSERT_EQ(answers.size(), 2U) << received.text;
    EXPECT_EQ(answers[1].first, 200);
}

} // namespace server::test

namespace server::test {

TEST_F(ConnectionTest, ABodyIsReadAsAnnouncedOrTheConnectionCloses) {
    const std::string inner = request("GET", "/api/cz/packs");
    const auto head = [](const std::string& method, const std::string& lengths) {
        return method + " /api/cz/packs HTTP/1.1\r\nHost: localhost\r\nX-Api-Token: " + DEFAULT_API_TOKEN + "\r\n" +
               lengths + "\r\n";
    };
    const std::string announced = "Content-Length: " + std::to_string(inner.size()) + "\r\n";
    const std::string batch = R"({"ids": [2]})";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a body on a GET", head("GET", announced) + inner},
        {"a body on a HEAD", head("HEAD", announced) + inner},
        {"a body on an OPTIONS", head("OPTIONS", announced) + inner},
        {"a body on a TRACE", head("TRACE", announced) + inner},
        {"a negative length", head("GET", "Content-Length: -5\r\n") + inner},
        {"a length beyond any number", head("GET", "Content-Length: 99999999999999999999\r\n") + inner},
        {"a length with a sign",
         "POST /api/cz/questions/batch HTTP/1.1\r\nHost: localhost\r\nX-Api-Token: " + std::string(DEFAULT_API_TOKEN) +
             "\r\nContent-Length: +12\r\n\r\n" + batch + inner},
        {"two lengths that disagree",
         "POST /api/cz/questions/batch HTTP/1.1\r\nHost: localhost\r\nX-Api-Token: " + std::string(DEFAULT_API_TOKEN) +
             "\r\nContent-Length: 12\r\nContent-Length: 60\r\n\r\n" + batch + inner},
    };
    for (const auto& [what, text] : cases)
        expectOneReplyThenClosed(options.port, what, text, 400);

    // An empty body announced, and one announced twice alike, leave the connection open.
    expectAllAnsweredThenClosed(options.port,
                                head("GET", "Content-Length: 0\r\n") +
                                    "POST /api/cz/questions/batch HTTP/1.1\r\nHost: localhost\r\nX-Api-Token: " +
                                    DEFAULT_API_TOKEN + "\r\nContent-Length: 12\r\nContent-Length: 012\r\n\r\n" +
                                    batch + request("GET", "/api/cz/packs", "", "close"),
                                3);
}

TEST_F(ConnectionTest, EveryHeadMustArriveSoonAfterItsFirstByte) {
    options.connections.head = 300ms;
    restart();
    const RawConnection client(options.port);
    client.send(request("GET", "/api/cz/packs"));
    ASSERT_TRUE(client.replyBegins(2s));
    ASSERT_EQ(replies(client.receive(100ms).text).size(), 1U);

    // After a first request answered, the next head comes a byte at a time.
    const std::string next = request("GET", "/api/cz/submittedQuestions/state/");
    const auto start = Clock::now();
    Received received;
    for (std::size_t sent = 0; sent < next.size() && Clock::now() - start < 3s; ++sent) {
        if (!client.trySend(next.substr(sent, 1)))
            break;
        received = client.receive(100ms);
        if (received.closed)
            break;
    }
    EXPECT_TRUE(received.closed);
    EXPECT_THAT(received.text, testing::Not(testing::HasSubstr("200 OK")));
    EXPECT_LT(Clock::now() - start, 2s);
}

TEST_F(ConnectionTest, AHeadThatCouldBeReadTwoWaysOrABodyLeftUnreadEndsTheConnection) {
    // Were the head or the body misread, the request inside would get a reply of its own.
    const std::string inner = request("GET", "/api/cz/packs", "", "close");
    const std::string length = std::to_string(inner.size());
    const auto post = [](const std::string& headers) {
        return "POST /api/cz/questions/batch HTTP/1.1\r\nHost: localhost\r\nX-Api-Token: " +
               std::string(DEFAULT_API_TOKEN) + "\r\n" + headers + "\r\n";
    };
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a line ended by a bare LF", post("Content-Length: " + length + "\n") + inner},
        {"a space before a colon", post("Content-Length : " + length + "\r\n") + inner},
        {"an empty length", post("Content-Length:\r\n") + inner},
        {"an empty transfer coding", post("Transfer-Encoding: \t\r\nContent-Length: " + length + "\r\n") + inner},
        {"a length with a percent sign",
         post("Content-Length: " + length.substr(0, length.size() - 1) + "%3" + length.back() + "\r\n") + inner},
        {"a line folded onto the one before", post("X-Note: a\r\n Content-Length: " + length + "\r\n") + inner},
        {"a line without a colon", post("Content-Length " + length + "\r\n") + inner},
        {"a NUL in a value", post("X-Note: a\0b\r\nContent-Length: "s + length + "\r\n") + inner},
        // A name is a token: a proxy may trim, fold or read otherwise any other byte in one.
        {"a vertical tab after a name", post("Content-Length\x0b: " + length + "\r\n") + inner},
        {"a DEL before a name", post("\x7f"
                                     "Content-Length: " +
                                     length + "\r\n") +
                                    inner},
        {"a control character after a name", post("Content-Length\x01: " + length + "\r\n") + inner},
        {"a quote after a name", post("Content-Length\": " + length + "\r\n") + inner},
        {"a letter beyond ASCII in a name", post("Content-Lengt\xc4\xa5: " + length + "\r\n") + inner},
        {"brackets round a name", post("(Content-Length): " + length + "\r\n") + inner},
        {"an empty name", post(": " + length + "\r\nContent-Length: 12\r\n") + inner},
        {"a hidden transfer coding beside a length",
         post("Transfer-Encoding\x0b: chunked\r\nContent-Length: " + length + "\r\n") + inner},
    };
    for (const auto& [what, text] : cases) {
        const RawConnection client(options.port);
        client.send(text);
        const Received received = client.receive(3s);
        EXPECT_TRUE(received.closed) << what;
        const auto answers = replies(received.text);
        EXPECT_LE(answers.size(), 1U) << what << ": " << received.text;
        EXPECT_THAT(received.text, testing::Not(testing::HasSubstr("200 OK"))) << what;
        if (!answers.empty()) {
            EXPECT_EQ(answers[0].first, 400) << what;
            EXPECT_THAT(received.text, testing::HasSubstr("Connection: close")) << what;
        }
    }

    // A GET whose hidden length would make its body a request of its own.
    {
        const RawConnection client(options.port);
        client.send("GET /api/cz/packs HTTP/1.1\r\nHost: localhost\r\nContent-Length\x0b: " + length + "\r\n\r\n" +
                    inner);
        const Received received = client.receive(3s);
        EXPECT_TRUE(received.closed);
        EXPECT_THAT(received.text, testing::Not(testing::HasSubstr("200 OK")));
    }

    // A head of just the most it may hold is read, one byte more is not.
    for (const std::size_t size : {std::size_t{64} << 10, (std::size_t{64} << 10) + 1}) {
        std::string head = "GET /api/cz/packs HTTP/1.1\r\nHost: localhost\r\n";
        while (head.size() + 2 < size) {
            const std::string start = "X-Note: ";
            const std::size_t room = size - head.size() - 2 - start.size() - 2;
            head += start + std::string(std::min<std::size_t>(room, 1000), 'n') + "\r\n";
        }
        const RawConnection client(options.port);
        client.send(head + "\r\n");
        const auto answers = replies(client.receive(3s).text);
        ASSERT_EQ(answers.size(), 1U) << size;
        EXPECT_EQ(answers[0].first, size == 64 << 10 ? 200 : 400) << size;
    }

    // A body may hold any byte, "Close" is "close", and legal heads are served: a tab inside a value, names in any
    // case, a length with no blank, every character that a name may hold, and a large cookie.
    const std::string batch = "{\"ids\":\n[2]}";
    expectAllAnsweredThenClosed(
        options.port,
        post("content-LENGTH:" + std::to_string(batch.size()) + "\r\nX-Note: a\tb\r\n" +
             "!#$%&'*+-.^_`|~09azAZ: any\r\nContent_Length: 99\r\nCookie: " + std::string(6 << 10, 'c') + "\r\n") +
            batch + request("GET", "/api/cz/packs", "", "Close"),
        2);
}

TEST_F(ConnectionTest, ABodyAnnouncedAsTooLargeIsRefusedBeforeAnyOfItIsRead) {
    const auto post = [](const std::string& length) {
        return "POST /api/cz/questions/batch HTTP/1.1\r\nHost: localhost\r\nX-Api-Token: " +
               std::string(DEFAULT_API_TOKEN) + "\r\nContent-Length: " + length + "\r\n\r\n";
    };
    for (const char* length : {"1048577", "2000000", "1000000000000000000", "99999999999999999999"}) {
        const RawConnection client(options.port);
        client.send(post(length));
        // The body streams, or never comes.
        std::jthread streaming([&](const std::stop_token& stop) {
            const std::string chunk(16 << 10, 'x');
            while (!stop.stop_requested() && length[0] == '1' && client.trySend(chunk)) {
            }
        });
        const auto start = Clock::now();
        const Received received = client.receive(5s);
        EXPECT_LT(Clock::now() - start, 1s) << length;
        EXPECT_TRUE(received.closed) << length;
        const auto answers = replies(received.text);
        ASSERT_EQ(answers.size(), 1U) << length << ": " << received.text;
        EXPECT_EQ(answers[0].first, 413) << length;
        EXPECT_THAT(received.text, testing::HasSubstr("Connection: close")) << length;
    }

    // Nor is a client that would wait for leave to send it invited to.
    {
        const RawConnection client(options.port);
        client.send("POST /api/cz/questions/batch HTTP/1.1\r\nHost: localhost\r\nExpect: 100-continue\r\n"
                    "Content-Length: 2000000\r\n\r\n");
        const Received received = client.receive(3s);
        EXPECT_TRUE(received.closed);
        EXPECT_THAT(received.text, testing::StartsWith("HTTP/1.1 413"));
    }

    // The limit itself is taken.
    const std::string body = R"({"ids": [2]})" + std::string((1 << 20) - 12, ' ');
    expectAllAnsweredThenClosed(
        options.port, post(std::to_string(body.size())) + body + request("GET", "/api/cz/packs", "", "close"), 2);
}

TEST_F(ConnectionTest, EveryReplyAfterWhichTheServerClosesSaysSo) {
    const auto get = [](const std::string& headers, const std::string& version = "HTTP/1.1") {
        return "GET /api/cz/packs " + version + "\r\nHost: localhost\r\n" + headers + "\r\n";
    };
    const std::string next = request("GET", "/api/cz/packs");
    const struct {
        const char* what;
        std::string text;
        int status;
    } cases[] = {
        {"close in capitals", get("Connection: CLOSE\r\n") + next, 200},
        {"close among other options", get("Connection: keep-alive, close\r\n") + next, 200},
        {"close on a second line", get("Connection: keep-alive\r\nConnection: Upgrade ,close \r\n") + next, 200},
        {"an HTTP/1.0 request", get("", "HTTP/1.0") + next, 200},
        {"a head that cannot be read", get("X-Note: a\0b\r\n"s) + next, 400},
        {"a body too large", get("Content-Length: 5000000\r\n") + next, 400},
        {"a body on a GET", get("Content-Length: 3\r\n") + "abc" + next, 400},
    };
    for (const auto& [what, text, status] : cases)
        expectOneReplyThenClosed(options.port, what, text, status);

    // Options that are not "close" keep the connection open, and an HTTP/1.0 client is told so.
    const RawConnection client(options.port);
    client.send(get("Connection: keep-alive, closed\r\n") + get("Connection: Upgrade, KEEP-alive\r\n", "HTTP/1.0") +
                request("GET", "/api/cz/packs", "", "close"));
    const Received received = client.receive(3s);
    EXPECT_TRUE(received.closed);
    const auto answers = replies(received.text);
    ASSERT_EQ(answers.size(), 3U) << received.text;
    EXPECT_THAT(received.text.substr(received.text.find("HTTP/1.1 200", 1)),
                testing::StartsWith("HTTP/1.1 200 OK\r\nConnection: keep-alive\r\n"));
}

} // namespace server::test
