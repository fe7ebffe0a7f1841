#pragma once

#include "server/http/Request.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <span>
#include <string>

/// Checked readers of a request's JSON object. Each throws a Refusal that names the field. Lengths are characters.
namespace server::fields {

enum class Type { Integer, Boolean, Text, IntegerList, TextList };

struct Field {
    const char* name;
    Type type;
};

/// Checks those of the fields that are present. Integers have 32 bits; texts and lists may be null.
void check(const Json& object, std::span<const Field> fields);

/// The value of a field that must be present and not null.
const Json& required(const Json& object, Field field);

int integer(const Json& object, const char* name);
bool boolean(const Json& object, const char* name);
/// Refuses an empty text.
std::string text(const Json& object, const char* name, std::size_t maxLength);
std::optional<std::string> optionalText(const Json& object, const char* name, std::size_t maxLength);

/// False for a null value too.
bool has(const Json& object, const char* name);

} // namespace server::fields
