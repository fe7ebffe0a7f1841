/*
 * Converts the stored alternative on reading and leaves the storage as it is.
 */
#include "engine/sql/Value.h"

#include <fmt/core.h>

#include <cmath>

namespace engine::sql {

std::int64_t Value::asInt64() const {
    // Returned directly, because a double holds every integer exactly only up to 2^53.
    if (const auto* integer = std::get_if<std::int64_t>(&_storage))
        return *integer;
    const double real = asDouble();
    // The cast is undefined for values out of range, so 1e19 and NaN give 0; 3.9 is cut to 3.
    return std::abs(real) < 0x1p63 ? static_cast<std::int64_t>(real) : 0;
}

double Value::asDouble() const {
    if (const auto* real = std::get_if<double>(&_storage))
        return *real;
    if (const auto* integer = std::get_if<std::int64_t>(&_storage))
        return static_cast<double>(*integer);
    return 0;
}

std::string Value::asText() const {
    if (const auto* text = std::get_if<std::string>(&_storage))
        return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&_storage))
        return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&_storage))
        return fmt::format("{}", *real);
    return {};
}

std::optional<std::string> Value::asOptionalText() const {
    // An empty text is kept apart from NULL: it gives an optional that holds a text.
    return isNull() ? std::nullopt : std::optional(asText());
}

} // namespace engine::sql
