/*
 * Runs a local HTTP proxy that forwards the game's requests to the real server and spoils the
 * replies on demand. Each request reads the shared fault once; setFault changes it from the test's
 * thread and wakes the requests that hang on it. Some faults stop a call before it is forwarded,
 * the others alter the reply on its way back.
 */
#include "tests/play/LossyLink.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace support {
namespace {

/// Each hanging request holds one.
constexpr int THREADS = 64;

void breakConnection(httplib::Response& response) {
    // One byte is promised and the provider gives up at once, so the client sees a broken transfer
    // instead of a finished reply.
    response.set_content_provider(1, "text/plain", [](auto, auto, auto&) { return false; });
}

/// Keeps the shape and gives every value in it another type.
nlohmann::json withWrongTypes(nlohmann::json value) {
    // For example, {"coins": 5, "name": "x"} becomes {"coins": "wrong", "name": [1, 2]}. Empty
    // objects and arrays stay as they are.
    if (!value.is_structured())
        return value.is_string() ? nlohmann::json({1, 2}) : nlohmann::json("wrong");
    for (nlohmann::json& item : value)
        item = withWrongTypes(item);
    return value;
}

} // namespace

LossyLink::LossyLink(const std::string& serverUrl) : _listener(std::make_unique<httplib::Server>()) {
    const auto pass = [this, serverUrl](const httplib::Request& asked, httplib::Response& response) {
        // Other paths are passed on unspoiled whatever the fault.
        const bool isCall = asked.path.starts_with("/api/") || asked.path.starts_with("/backend/");
        const Fault fault = isCall ? _fault.load() : Fault::None;
        if (fault == Fault::Hang)
            _fault.wait(Fault::Hang);
        // Tests the value read at the start, so a request that hung is broken off even after the
        // fault has been lifted.
        if (fault == Fault::Hang || fault == Fault::Refusal)
            return breakConnection(response);
        if (fault == Fault::ServerError) {
            response.status = 500;
            return;
        }

        httplib::Request request;
        request.method = asked.method;
        // The target still has its query and its encoding, which is why the client below must not
        // encode it again.
        request.path = asked.target;
        request.body = asked.body;
        for (const auto& header : asked.headers)
            if (header.first.starts_with("X-") || header.first == "Authorization" || header.first == "Content-Type")
                request.headers.insert(header);
        httplib::Client client(serverUrl);
        client.set_url_encode(false);
        const auto reply = client.send(request);

        const bool isSave = asked.method == "PUT" && asked.path.find("/challenges/") != std::string::npos;
        // The server has already carried out the save here, and only its reply gets lost. Other
        // requests do not use up the count.
        const bool isLost = isSave && _repliesToLose > 0 && _repliesToLose-- > 0;
        if (!reply || isLost)
            return breakConnection(response);
        // Status and content type stay the server's own, so only the body shows the fault. A body
        // that is not JSON turns into the string "wrong".
        std::string body = reply->body;
        if (fault == Fault::CutOff)
            body.resize(body.size() / 2);
        else if (fault == Fault::WrongTypes)
            body = withWrongTypes(nlohmann::json::parse(body, nullptr, false)).dump();
        response.status = reply->status;
        response.set_content(body, reply->get_header_value("Content-Type"));
    };
    _listener->Get(".*", pass).Post(".*", pass).Put(".*", pass).Delete(".*", pass);
    _listener->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    // Closes each connection after one request, so that idle ones hold no thread.
    _listener->set_keep_alive_max_count(1);
    _url = "http://127.0.0.1:" + std::to_string(_listener->bind_to_any_port("127.0.0.1"));
    _thread = std::thread([this] { _listener->listen_after_bind(); });
    // Callers may connect as soon as the constructor returns.
    while (!_listener->is_running())
        std::this_thread::yield();
}

void LossyLink::setFault(Fault fault) {
    _fault = fault;
    _fault.notify_all();
}

LossyLink::~LossyLink() {
    // Hanging requests have to be released first, or the join would wait for them forever.
    setFault(Fault::None);
    _listener->stop();
    _thread.join();
}

} // namespace support
