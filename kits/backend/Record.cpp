/*
 * Converts records to and from JSON by way of one field list. toJson gives listFields a Fields
 * that has a target, setFromJson one that has a source, and Fields::copy chooses the direction by
 * the pointer that is set. The read overloads check the JSON type before they touch a field, and
 * the stored overloads build the value to write.
 */
#include "kits/backend/Record.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

using nlohmann::json;

namespace kits {
namespace {

// Takes fractions and huge numbers too: 3.9 becomes 3, and 1e12 ends at the largest int. The clamp
// comes first because casting a double outside the range of int is undefined.
bool read(const json& value, int& field) {
    using Limits = std::numeric_limits<int>;
    if (!value.is_number())
        return false;
    field = static_cast<int>(std::clamp<double>(value.get<double>(), Limits::min(), Limits::max()));
    return true;
}

bool read(const json& value, bool& field) {
    if (value.is_boolean())
        value.get_to(field);
    return value.is_boolean();
}

bool read(const json& value, std::string& field) {
    if (value.is_string())
        value.get_to(field);
    return value.is_string();
}

// All or nothing: the items are gathered aside, so [1, "x"] leaves a vector of ints as it was.
template <class T>
bool read(const json& value, std::vector<T>& field) {
    if (!value.is_array())
        return false;
    std::vector<T> items(value.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!read(value[i], items[i]))
            return false;
    field = std::move(items);
    return true;
}

template <class T>
void read(const json& value, std::optional<T>& field) {
    if (value.is_null())
        field.reset();
    else if (T content{}; read(value, content))
        field = std::move(content);
}

template <class T>
json stored(const T& field) {
    return field;
}

// An empty optional is written as null, not left out, so that reading it back empties the field
// again.
template <class T>
json stored(const std::optional<T>& field) {
    return field ? json(*field) : json();
}

} // namespace

template <class T>
void Fields::copy(const char* name, T& field) {
    // find on a value that is not an object returns end(), so reading from such a value changes
    // nothing.
    if (_target)
        (*_target)[name] = stored(field);
    else if (const auto value = _source->find(name); value != _source->end())
        read(*value, field);
}

// clang-format off
void Fields::operator()(const char* name, int& field) { copy(name, field); }
void Fields::operator()(const char* name, bool& field) { copy(name, field); }
void Fields::operator()(const char* name, std::string& field) { copy(name, field); }
void Fields::operator()(const char* name, std::optional<std::string>& field) { copy(name, field); }
void Fields::operator()(const char* name, std::vector<int>& field) { copy(name, field); }
void Fields::operator()(const char* name, std::vector<std::string>& field) { copy(name, field); }
// clang-format on

json Record::toJson() const {
    json object = {{"id", id}, {"ownerId", ownerId}};
    Fields writer(nullptr, &object);
    const_cast<Record*>(this)->listFields(writer); // A writer only reads the fields.
    return object;
}

void Record::setFromJson(const json& object) {
    Fields reader(&object, nullptr);
    reader("id", id);
    reader("ownerId", ownerId);
    listFields(reader);
}

} // namespace kits
