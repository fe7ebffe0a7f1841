#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::http {

/// Names with their values, in order: headers or query variables.
using Fields = std::vector<std::pair<std::string, std::string>>;

/// What to send, and where. Only http and https addresses are served, and certificates are verified.
struct Request {
    std::string method = "GET";
    std::string url;
    Fields headers;
    std::string body;
    bool followRedirects = false;
    /// Answers as soon as the status is known and downloads no body.
    bool statusOnly = false;
};

/// What a server answered, whatever its status.
struct Response {
    int status = -1;
    std::string body;

    bool isSuccess() const { return status >= 200 && status <= 299; }
};

/// Makes UTF-8 text safe as one segment of a path or one query value.
std::string percentEncode(std::string_view text);

/// The address with the variables appended to its query, percent-encoded.
std::string withQuery(std::string url, const Fields& variables);

} // namespace engine::http
