/*
 * Writes request bodies: the overloads for a submission and a report pick the fields to send and
 * pass them as a JSON object to the last overload, which makes the text.
 */
#include "network/serialize/Serializer.h"

#include "db/vo/QuestionFlaggedVO.h"
#include "db/vo/QuestionSubmittedVO.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace quorvane {
namespace {

// An absent text is sent as null, so its key stays in the body and differs from an empty text.
json textOrNull(const std::optional<std::string>& text) {
    return text ? json(*text) : json();
}

} // namespace

std::string Serializer::serialize(const QuestionSubmittedVO& submitted) {
    return serialize(json{{"text", textOrNull(submitted.text)},
                          {"correctAnswer", textOrNull(submitted.correctAnswer)},
                          {"answer2", textOrNull(submitted.answer2)},
                          {"answer3", textOrNull(submitted.answer3)},
                          {"answer4", textOrNull(submitted.answer4)},
                          {"playerId", textOrNull(submitted.playerId)},
                          {"languageId", submitted.languageId}});
}

std::string Serializer::serialize(const QuestionFlaggedVO& flagged) {
    return serialize(json{{"text", textOrNull(flagged.text)},
                          {"questionId", flagged.questionId},
                          {"playerId", textOrNull(flagged.playerId)},
                          {"type", flagged.type}});
}

std::string Serializer::serialize(const json& value) {
    // Writes one line and leaves non-ASCII letters as UTF-8. Invalid UTF-8 is replaced by U+FFFD;
    // the default handler would throw.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace quorvane
