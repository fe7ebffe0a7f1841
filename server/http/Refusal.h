#pragma once

#include <stdexcept>
#include <string>

namespace server {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    Gone = 410,
    LengthRequired = 411,
    TooLarge = 413,
    UnsupportedType = 415,
    Unprocessable = 422,
    TooManyRequests = 429,
    InternalError = 500,
    BadGateway = 502,
    Unavailable = 503,
};

/// Ends a request with this status and a JSON error. The request's transaction is rolled back, so a handler may refuse
/// at any point.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& message) : std::runtime_error(message), _status(status) {}

    Status status() const { return _status; }

private:
    Status _status;
};

} // namespace server
