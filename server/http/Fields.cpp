/*
 * Reads typed values out of a JSON object and turns a mismatch into a `Refusal` with status 400
 * whose text names the field. `check` passes over absent fields while `required` demands its one,
 * and both leave the type test to `expect`. The single-value readers go through `required`, so
 * `get` converts only what has passed that test.
 */
#include "server/http/Fields.h"

#include "engine/runtime/Unicode.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace server::fields {

namespace {

[[noreturn]] void refuse(const char* name, std::string_view expected) {
    throw Refusal(Status::BadRequest, fmt::format("\"{}\" must be {}", name, expected));
}

bool isInteger(const Json& value) {
    // Unsigned values come first, since `is_number_integer` holds for them too:
    // 18446744073709551615 read as signed would become -1 and pass for an int.
    if (value.is_number_unsigned())
        return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

bool isText(const Json& value) {
    return value.is_string();
}

void expect(const Json& value, Field field) {
    const auto demand = [&](bool holds, std::string_view expected) {
        if (!holds)
            refuse(field.name, expected);
    };
    switch (field.type) {
    case Type::Integer:
        return demand(isInteger(value), "an integer");
    case Type::Boolean:
        return demand(value.is_boolean(), "true or false");
    case Type::Text:
        return demand(isText(value), "a text");
    case Type::IntegerList:
        // `all_of` holds for an empty list, so [] passes.
        return demand(value.is_array() && std::all_of(value.begin(), value.end(), isInteger), "a list of integers");
    case Type::TextList:
        return demand(value.is_array() && std::all_of(value.begin(), value.end(), isText), "a list of texts");
    }
}

} // namespace

void check(const Json& object, std::span<const Field> fields) {
    for (const Field& field : fields) {
        const auto found = object.find(field.name);
        // A null integer or boolean goes on to `expect` and is refused; a null text or list counts
        // as absent.
        const bool mayBeNull = field.type != Type::Integer && field.type != Type::Boolean;
        if (found != object.end() && !(mayBeNull && found->is_null()))
            expect(*found, field);
    }
}

// The result refers into `object` and must not outlive it.
const Json& required(const Json& object, Field field) {
    if (!has(object, field.name))
        refuse(field.name, "given");
    const Json& value = object.at(field.name);
    expect(value, field);
    return value;
}

int integer(const Json& object, const char* name) {
    return required(object, {name, Type::Integer}).get<int>();
}

bool boolean(const Json& object, const char* name) {
    return required(object, {name, Type::Boolean}).get<bool>();
}

std::string text(const Json& object, const char* name, std::size_t maxLength) {
    auto value = optionalText(object, name, maxLength);
    // Absent, null and "" end here with one message; a text that is too long has already been
    // refused by `optionalText`.
    if (!value || value->empty())
        refuse(name, "a text that is not empty");
    return std::move(*value);
}

std::optional<std::string> optionalText(const Json& object, const char* name, std::size_t maxLength) {
    if (!has(object, name))
        return std::nullopt;
    // Absent and null are dealt with above, so `required` can refuse only a wrong type here.
    auto value = required(object, {name, Type::Text}).get<std::string>();
    if (std::cmp_greater(engine::unicode::length(value), maxLength))
        refuse(name, fmt::format("at most {} characters long", maxLength));
    return value;
}

bool has(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && !found->is_null();
}

} // namespace server::fields
