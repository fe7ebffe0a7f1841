#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace quorvane {

struct QuestionFlaggedVO;
struct QuestionSubmittedVO;

/// Makes the JSON text of a request body. Of a submission or a report only what the player entered is sent.
class Serializer {
public:
    Serializer() = delete;

    static std::string serialize(const QuestionSubmittedVO& submitted);
    static std::string serialize(const QuestionFlaggedVO& flagged);
    static std::string serialize(const nlohmann::json& value);
};

} // namespace quorvane
