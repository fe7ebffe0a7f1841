/*
 * Tests the HTTP client against a server that runs on a thread of the same process. A test sends
 * its requests, advances the runtime by a frame and then looks at the lists in which the callbacks
 * have collected answers and errors. The server's paths echo a request, redirect, or hang until
 * the fixture is destroyed, and the runtime can be replaced in the middle of a test by one that is
 * offline or runs in real time.
 */
#include "engine/http/Client.h"
#include "engine/http/OpeningDelay.h"
#include "engine/runtime/Runtime.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace engine::http {
namespace {

using namespace testing;

/// A client and a real server on loopback. The clock is virtual, so one frame is enough for any answer.
class Http : public Test, public Owner {
protected:
    Http() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            // An unusual status shows that the answer comes from this handler and that the client
            // passes it on unchanged.
            response.status = 418;
            response.body = request.method + "|" + request.get_header_value("X-Lang") + "|" +
                            request.get_header_value("Content-Type") + "|" + request.get_param_value("q") +
                            request.body;
        };
        _server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
        _server.Get("/page", [](const auto&, httplib::Response& response) { response.body = "page"; });
        _server.Get("/moved", [](const auto&, httplib::Response& response) { response.set_redirect("/page", 301); });
        // The handler waits until the destructor fulfils the promise. The future is shared because
        // several requests may hang at once.
        _server.Get("/hang", [release = _release.get_future().share()](const auto&, auto&) { release.wait(); });
        // The system picks a free port, so test runs side by side do not collide. Binding before
        // the thread starts makes the port known here.
        base = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _listener = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();
        startRuntime(false);
    }

    ~Http() override {
        // Hanging handlers must be let go first, or the server could not finish its work and the
        // listener thread would never end. That thread is declared last, so it is joined before
        // the server is destroyed.
        _release.set_value();
        _server.stop();
    }

    void startRuntime(bool offline, std::optional<std::int64_t> virtualClockStart = 0) {
        // emplace destroys the old runtime before it builds the new one, so the two never exist
        // together.
        _runtime.emplace(
            RuntimeOptions{.dataDir = TempDir(), .virtualClockStart = virtualClockStart, .offline = offline});
    }

    Call send(Request request) {
        return client.send(std::move(request),
                           {*this, [this](const Response& response) { responses.push_back(response); }},
                           {*this, [this](const std::string& error) { errors.push_back(error); }});
    }

    void frame() { _runtime->advance(1.0 / 60); }

    std::string base;
    Client client;
    std::vector<Response> responses;
    std::vector<std::string> errors;

private:
    std::optional<Runtime> _runtime;
    std::promise<void> _release;
    httplib::Server _server;
    std::jthread _listener;
};

TEST_F(Http, CarriesMethodHeadersQueryAndBodyBothWays) {
    // The null byte and the letter after it would be lost if the length were taken from a
    // terminator anywhere on the way.
    const std::string body = std::string(2'000'000, 'x') + '\0' + "ů";
    send({.method = "POST",
          .url = base + "/echo",
          .headers = {{"X-Lang", "cz"}, {"Content-Type", "application/json"}},
          .body = body});
    // Space, ampersand, equals sign, plus and hash have a meaning in a query, so the value comes
    // back whole only if withQuery escapes them.
    send({.url = withQuery(base + "/echo", {{"a", "1"}, {"q", "kůň & a=b+c#"}})});
    send({.method = "PUT", .url = base + "/echo"});
    frame();

    ASSERT_THAT(responses, SizeIs(3));
    EXPECT_EQ(responses[0].status, 418);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two million letters.
    EXPECT_TRUE(responses[0].body == "POST|cz|application/json|" + body);
    EXPECT_EQ(responses[1].body, "GET|||kůň & a=b+c#");
    EXPECT_EQ(responses[2].body, "PUT|||");
}

TEST_F(Http, FollowsRedirectsAndSkipsBodiesOnlyWhenAsked) {
    send({.url = base + "/moved"});
    send({.url = base + "/moved", .followRedirects = true});
    send({.url = base + "/page", .statusOnly = true});
    frame();
    EXPECT_THAT(responses, ElementsAre(FieldsAre(301, ""), FieldsAre(200, "page"), FieldsAre(200, "")));
}

TEST_F(Http, WhatCannotOrMustNotBeSentIsAStreamError) {
    send({.url = "http://127.0.0.1:1/"});
    send({.url = "file:///etc/passwd"});
    send({.url = ""});
    // A line break inside a value would start a second header, so the request must not go out.
    send({.url = base + "/echo", .headers = {{"X-Lang", "cz\r\nX-Api-Token: forged"}}});
    frame();
    // Offline, even a page that can be reached gives an error, the fifth.
    startRuntime(true);
    send({.url = base + "/page"});
    frame();
    EXPECT_THAT(errors, AllOf(SizeIs(5), Each(StartsWith("Stream Error"))));
}

TEST_F(Http, AClosedRequestAndOneWithoutItsOwnerReportNothing) {
    Scope screen;
    client.send({.url = base + "/page"}, {screen, [] { ADD_FAILURE(); }});
    // Resetting the owner before the frame withdraws its callback.
    screen.reset();
    // The client is a temporary, gone at the end of the statement while the server still hangs.
    // Closing its request this way must not be reported as an error.
    Client().send({.url = base + "/hang"}, {}, {*this, [] { ADD_FAILURE(); }});
    send({.url = base + "/hang"}).close();
    // An ordinary request shows that the client still works after one of its calls was closed.
    send({.url = base + "/page"});
    frame();
    EXPECT_THAT(responses, SizeIs(1));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Http, RequestsSentWhileOpeningTheLibraryIsDelayedGoOutAfterwardsAndTheirClientNeedNotWait) {
    // A virtual clock would wait for the requests before every frame.
    startRuntime(false, std::nullopt);
    std::optional<OpeningDelay> delay(std::in_place);
    // This client is destroyed while requests are still held back. Its destructor must neither
    // block until the delay ends nor report an error.
    Client().send({.url = base + "/page"}, {}, {*this, [] { ADD_FAILURE(); }});
    send({.url = base + "/page"});
    frame();
    delay.reset();
    // In real time the answer comes at an unknown moment, so the test looks for it every 10 ms,
    // for about ten seconds at most.
    for (int i = 0; i < 1000 && responses.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        frame();
    }
    ASSERT_THAT(responses, SizeIs(1));
    EXPECT_EQ(responses[0].body, "page");
}

TEST_F(Http, AHangingServerDoesNotStopTheVirtualClockForGood) {
    const Call call = send({.url = base + "/hang"});
    // Thirty virtual seconds must pass although the server never answers, so the wait before a
    // frame has to have an end. The call itself stays open.
    for (int i = 0; i < 60 * 30; ++i)
        frame();
    EXPECT_TRUE(call.isOpen());
}

} // namespace
} // namespace engine::http
