#pragma once

#include "db/vo/QuestionVO.h"
#include "engine/sql/Row.h" // Complete, or converting JSON to a DbRecord does not compile.

#include <nlohmann/json.hpp>

/// Steps that the parsers of the game server's replies share. All of them throw on a reply of the wrong shape.
namespace quorvane::decoding {

inline void requireObject(const nlohmann::json& value) {
    if (!value.is_object())
        throw std::runtime_error("The reply is not an object");
}

/// Null counts as an empty list.
inline const nlohmann::json::array_t& elements(const nlohmann::json& list) {
    static const nlohmann::json::array_t NONE;
    return list.is_null() ? NONE : list.get_ref<const nlohmann::json::array_t&>();
}

/// A missing key counts as an empty list.
inline const nlohmann::json::array_t& elements(const nlohmann::json& object, const char* key) {
    static const nlohmann::json MISSING;
    requireObject(object);
    const auto list = object.find(key);
    return elements(list == object.end() ? MISSING : *list);
}

template <class ValueObject>
ValueObject valueObject(const nlohmann::json& element) {
    requireObject(element);
    auto object = ValueObject::fromDb(element);
    // An id that is no number would read as 0, and the store would take all such objects for one.
    if (object.id == 0 && element.contains("id") && !element["id"].is_number())
        throw std::runtime_error("An id in the reply is not a number");
    return object;
}

/// The server counts levels from 1, the game from 0.
inline QuestionVO question(const nlohmann::json& element) {
    auto question = valueObject<QuestionVO>(element);
    question.difficultyLevel = std::max(question.difficultyLevel, 0) - 1;
    return question;
}

} // namespace quorvane::decoding
