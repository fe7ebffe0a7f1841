#include "engine/http/Transfer.h"

#include <stdexcept>

#include <arpa/inet.h>

namespace engine::http {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
/// Longer than any timeout of the game's own; it ends the requests that nobody times.
constexpr long STALL_SECONDS = 120;
constexpr std::size_t MAX_BODY_BYTES = std::size_t{128} << 20;

bool isLoopback(const std::string& url) {
    const Curl& curl = Curl::get();
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl.url(), curl.urlCleanup);
    char* part = nullptr;
    if (curl.urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl.urlGet(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK)
        return false;
    const std::string host = part;
    curl.free(part);
    in_addr numeric{};
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && inet_pton(AF_INET, host.c_str(), &numeric) == 1);
}

/// A line break would let the text add headers of its own, and a NUL would cut it short.
const std::string& singleLine(const std::string& text) {
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        throw std::invalid_argument("the request holds a control character");
    return text;
}

} // namespace

Transfer::Transfer(Request request) : _request(std::move(request)) {
    setAddress();
    setMessage();
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, STALL_SECONDS);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
    set(CURLOPT_WRITEFUNCTION, onBody);
    set(CURLOPT_WRITEDATA, this);
}

void Transfer::setAddress() {
    set(CURLOPT_URL, singleLine(_request.url).c_str());
    set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    set(CURLOPT_FOLLOWLOCATION, _request.followRedirects ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    if (isLoopback(_request.url)) {
        set(CURLOPT_PROXY, "");
        // Connecting costs next to nothing here, while an idle connection ties up one of the server's threads.
        set(CURLOPT_FORBID_REUSE, 1L);
    } else {
        set(CURLOPT_ACCEPT_ENCODING, "");
    }
}

void Transfer::setMessage() {
    if (_request.method != "GET") {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        set(CURLOPT_POSTFIELDS, _request.body.data());
        if (_request.method != "POST")
            set(CURLOPT_CUSTOMREQUEST, singleLine(_request.method).c_str());
    }
    for (const auto& [name, value] : _request.headers)
        addHeaderLine(value.empty() ? name + ";" : name + ": " + value);
    // Left without a value, these are not made up by the library: no form type, and no round trip before a long body.
    addHeaderLine("Content-Type:");
    addHeaderLine("Expect:");
    set(CURLOPT_HTTPHEADER, _headerLines.get());
}

void Transfer::addHeaderLine(const std::string& line) {
    const char* text = singleLine(line).c_str();
    _headerLines.reset(Curl::get().slistAppend(_headerLines.release(), text));
}

std::size_t Transfer::onBody(char* data, std::size_t, std::size_t size, Transfer* self) {
    self->_stoppedAtStatus = self->_request.statusOnly;
    if (self->_stoppedAtStatus || self->_response.body.size() + size > MAX_BODY_BYTES)
        return 0;
    self->_response.body.append(data, size);
    return size;
}

Outcome Transfer::finish(CURLcode result) {
    if (result != CURLE_OK && !_stoppedAtStatus)
        return {.error = Curl::get().easyStrerror(result)};
    long status = 0;
    Curl::get().easyGetinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    if (status > 0)
        _response.status = static_cast<int>(status);
    return {.response = std::move(_response)};
}

} // namespace engine::http
