#include "server/http/Request.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace server {

namespace {

/// Copying and printing JSON recurse, so a body of nothing but brackets must not get that far.
constexpr int MAX_JSON_DEPTH = 16;

/// How deeply the arrays and objects of a JSON text nest. Brackets in strings do not count, and a text that is no JSON
/// may give any figure, as the parser refuses it anyway.
int nestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char character : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (character == '\\')
                escaped = true;
            else if (character == '"')
                inString = false;
        } else if (character == '"') {
            inString = true;
        } else if (character == '[' || character == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return deepest;
}

std::int64_t parseInteger(std::string_view name, std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        throw Refusal(Status::BadRequest, fmt::format("\"{}\" must be an integer", name));
    return value;
}

} // namespace

std::string Request::header(std::string_view name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

const std::string& Request::capture(std::string_view name) const {
    return captures.at(std::string(name));
}

std::int64_t Request::integerCapture(std::string_view name) const {
    return parseInteger(name, capture(name));
}

std::optional<std::string> Request::variable(std::string_view name) const {
    const auto found = variables.find(name);
    return found == variables.end() ? std::nullopt : std::optional(found->second);
}

std::int64_t Request::integerVariable(std::string_view name, std::optional<std::int64_t> fallback) const {
    const auto text = variable(name);
    return !text && fallback ? *fallback : parseInteger(name, text.value_or(""));
}

Json Request::json() const {
    // Measured beforehand: the library's parser with a callback takes time that grows with the square of a list's
    // length.
    if (nestingDepth(body) > MAX_JSON_DEPTH)
        throw Refusal(Status::BadRequest, "The body is nested too deeply");
    Json value = Json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded())
        throw Refusal(Status::BadRequest, "The body is not JSON");
    return value;
}

Json Request::jsonObject() const {
    Json value = json();
    if (!value.is_object())
        throw Refusal(Status::BadRequest, "The body must be a JSON object");
    return value;
}

} // namespace server
