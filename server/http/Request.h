#pragma once

#include "server/http/Refusal.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

using Json = nlohmann::json;

/// An HTTP request, decoded. Its readers throw a Refusal when the request lacks what they ask for.
struct Request {
    using Values = std::map<std::string, std::string, std::less<>>;

    std::string method;
    /// The segments, each decoded on its own; never empty.
    std::vector<std::string> path;
    /// The segments that the route's placeholders matched, by name.
    Values captures;
    Values variables;
    /// By name in lower case.
    Values headers;
    std::string body;

    /// Empty when absent.
    std::string header(std::string_view name) const;
    const std::string& capture(std::string_view name) const;
    std::int64_t integerCapture(std::string_view name) const;
    std::optional<std::string> variable(std::string_view name) const;
    /// A missing variable is refused unless there is a fallback.
    std::int64_t integerVariable(std::string_view name, std::optional<std::int64_t> fallback = {}) const;

    Json json() const;
    Json jsonObject() const;
};

} // namespace server
