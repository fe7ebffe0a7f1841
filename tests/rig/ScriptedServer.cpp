/*
 * Runs an HTTP server on a thread of its own, on a free local port, and answers from a table that
 * the test fills. Handlers and test share the table and the list of seen requests under one mutex.
 * A request told to hang waits on a future that the destructor fulfils.
 */
#include "tests/rig/ScriptedServer.h"

#include <httplib.h>

#include <future>

namespace quorvane {

struct ScriptedServer::State {
    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Noted before the answer is chosen, so hanging requests are listed too. The target keeps
        // its query, while the lookup below uses the bare path.
        seen.push_back(request.method + " " + request.target + (request.body.empty() ? "" : " " + request.body));
        const auto [status, body] = answers.contains(request.path) ? answers[request.path] : otherwise;
        // The answer was copied, so the lock can go. Held during the wait, it would block other
        // requests and the test itself.
        lock.unlock();
        if (status == HANG)
            return ended.wait();
        response.status = status;
        response.set_content(body, "application/json");
    }

    std::mutex mutex;
    std::map<std::string, std::pair<int, std::string>> answers;
    std::pair<int, std::string> otherwise{200, "{}"};
    std::vector<std::string> seen;
    std::promise<void> end;
    // Shared, so that several hanging requests can wait at once.
    std::shared_future<void> ended = end.get_future();
    httplib::Server http;
    int port = 0;
    std::thread thread;
};

ScriptedServer::ScriptedServer() : _state(std::make_unique<State>()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        _state->serve(request, response);
    };
    _state->http.Get(".*", serve).Post(".*", serve).Put(".*", serve).set_keep_alive_max_count(1);
    _state->port = _state->http.bind_to_any_port("127.0.0.1");
    _state->thread = std::thread([this] { _state->http.listen_after_bind(); });
    // After this the server can take requests, and stop() finds it running.
    while (!_state->http.is_running())
        std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    // Comes first: a handler still waiting would keep the server's thread from ending, and join()
    // with it.
    _state->end.set_value();
    _state->http.stop();
    _state->thread.join();
}

std::string ScriptedServer::url() const {
    return "http://127.0.0.1:" + std::to_string(_state->port);
}

void ScriptedServer::answer(const std::string& path, int status, std::string body) {
    const std::lock_guard lock(_state->mutex);
    _state->answers[path] = {status, std::move(body)};
}

void ScriptedServer::answerAll(int status, std::string body) {
    const std::lock_guard lock(_state->mutex);
    _state->otherwise = {status, std::move(body)};
}

std::vector<std::string> ScriptedServer::requests(const std::string& prefix) const {
    const std::lock_guard lock(_state->mutex);
    std::vector<std::string> found;
    // Skips the method: "GET /a/b" matches the prefix "/a".
    for (const std::string& request : _state->seen)
        if (request.compare(request.find(' ') + 1, prefix.size(), prefix) == 0)
            found.push_back(request);
    return found;
}

} // namespace quorvane
