/*
 * Builds the JSON replies: done() and error() both go through json(), which prints on one line and
 * replaces malformed UTF-8 instead of throwing.
 */
#include "server/http/Response.h"

#include <nlohmann/json.hpp>

namespace server {

Response Response::json(const Json& value, Status status) {
    return {.status = status,
            .contentType = "application/json",
            .body = value.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Response Response::done() {
    return json(Json::object());
}

Response Response::error(Status status, const std::string& message) {
    return json({{"error", message}}, status);
}

} // namespace server
