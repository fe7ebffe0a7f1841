#pragma once

#include "engine/http/Curl.h"
#include "engine/http/Request.h"

#include <memory>
#include <optional>
#include <string>

namespace engine::http {

/// How a request ended: with a response, or with the reason why there is none.
struct Outcome {
    Response response;
    std::optional<std::string> error;
};

/// One request as a libcurl handle, and the response as it comes in. Internal to the HTTP client; made on the thread
/// that drives the transfers, once it has opened the library.
class Transfer {
public:
    /// Throws std::invalid_argument for a request that must not be sent.
    explicit Transfer(Request request);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return _handle.get(); }
    Outcome finish(CURLcode result);

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        Curl::get().easySetopt(handle(), option, value);
    }
    void setAddress();
    void setMessage();
    void addHeaderLine(const std::string& line);

    static std::size_t onBody(char* data, std::size_t, std::size_t size, Transfer* self);

    Request _request;
    Response _response;
    bool _stoppedAtStatus = false;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headerLines{nullptr, Curl::get().slistFreeAll};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{Curl::get().easyInit(), Curl::get().easyCleanup};
};

} // namespace engine::http
