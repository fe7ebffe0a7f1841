#pragma once

#include "db/vo/QuestionVO.h"

#include <vector>

namespace quorvane {

/// What has changed in one pack since its last update. Levels are already counted from 0.
struct UpdateQResponse {
    std::vector<QuestionVO> newQuestions;
    std::vector<QuestionVO> updatedQuestions;
    std::vector<int> deletedQuestions;

    /// Throws when the reply is not an object.
    static UpdateQResponse parse(const nlohmann::json& reply);
};

} // namespace quorvane
