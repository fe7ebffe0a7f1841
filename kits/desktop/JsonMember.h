#pragma once

#include <nlohmann/json.hpp>

namespace kits {

/// A member of a JSON object, or the default value when it is missing or of another type.
template <class T>
T member(const nlohmann::json& object, const char* key) {
    const auto value = object.find(key);
    return value != object.end() && value->type() == nlohmann::json(T{}).type() ? value->get<T>() : T{};
}

} // namespace kits
