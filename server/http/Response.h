#pragma once

#include "server/http/Request.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace server {

/// What a handler answers.
struct Response {
    static Response json(const Json& value, Status status = Status::Ok);
    /// "{}", for a request that has nothing to report but its success.
    static Response done();
    static Response error(Status status, const std::string& message);

    Status status = Status::Ok;
    std::string contentType = {};
    std::string body = {};
    /// Beyond the content type.
    std::vector<std::pair<std::string, std::string>> headers = {};
    /// Slow work that must not hold up other requests; it runs outside the transaction, before the reply is sent.
    std::function<void()> afterCommit = {};
};

} // namespace server
