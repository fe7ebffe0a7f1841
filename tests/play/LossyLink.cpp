#include "tests/play/LossyLink.h"

#include <httplib.h>

namespace support {

LossyLink::LossyLink(const std::string& serverUrl) : _listener(std::make_unique<httplib::Server>()) {
    const auto pass = [this, serverUrl](const httplib::Request& asked, httplib::Response& response) {
        httplib::Request request;
        request.method = asked.method;
        request.path = asked.target;
        request.body = asked.body;
        for (const auto& header : asked.headers)
            if (header.first.starts_with("X-") || header.first == "Authorization" || header.first == "Content-Type")
                request.headers.insert(header);
        httplib::Client client(serverUrl);
        client.set_url_encode(false);
        const auto reply = client.send(request);

        const bool isSave = asked.method == "PUT" && asked.path.find("/challenges/") != std::string::npos;
        const bool isLost = isSave && _repliesToLose > 0 && _repliesToLose-- > 0;
        if (!reply || isLost)
            return response.set_content_provider(1, "text/plain", [](auto, auto, auto&) { return false; });
        response.status = reply->status;
        response.set_content(reply->body, reply->get_header_value("Content-Type"));
    };
    _listener->Get(".*", pass).Post(".*", pass).Put(".*", pass).Delete(".*", pass);
    _listener->set_keep_alive_max_count(1);
    _url = "http://127.0.0.1:" + std::to_string(_listener->bind_to_any_port("127.0.0.1"));
    _thread = std::thread([this] { _listener->listen_after_bind(); });
    while (!_listener->is_running())
        std::this_thread::yield();
}

LossyLink::~LossyLink() {
    _listener->stop();
    _thread.join();
}

} // namespace support
