#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine::sql {

/// One cell or parameter: NULL, an integer, a real or a UTF-8 text. The constructors are implicit so that parameter
/// lists read as plain values; a boolean becomes 1 or 0 and an empty optional becomes NULL.
class Value {
public:
    using Storage = std::variant<std::monostate, std::int64_t, double, std::string>;

    Value() = default;
    Value(std::nullopt_t) {}
    template <std::integral Integer>
    Value(Integer value) : _storage(static_cast<std::int64_t>(value)) {}
    Value(double value) : _storage(value) {}
    Value(std::string value) : _storage(std::move(value)) {}
    Value(std::string_view value) : _storage(std::string(value)) {}
    Value(const char* value) : _storage(std::string(value)) {}
    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(_storage); }

    /// The numeric readers give 0 for NULL and for a text.
    std::int64_t asInt64() const;
    int asInt() const { return static_cast<int>(asInt64()); }
    bool asBool() const { return asInt64() != 0; }
    double asDouble() const;

    /// The text, or the decimal form of a number; empty for NULL.
    std::string asText() const;
    std::optional<std::string> asOptionalText() const;

    const Storage& storage() const { return _storage; }

    bool operator==(const Value&) const = default;

private:
    Storage _storage;
};

} // namespace engine::sql
