#pragma once

#include "db/vo/DbRecord.h"

#include <memory>
#include <optional>
#include <string>

namespace quorvane {

/// A question with its four answers: a row of "Question" or an element of the game server's lists. Every read makes a
/// new object, so questions are compared by `id`.
struct QuestionVO {
    int id = 0; ///< The same here and on the game server.
    int languageId = 0;
    std::optional<std::string> text = {};
    std::optional<std::string> correctAnswer = {};
    int difficultyLevel = 0; ///< 0 to 5; the game server counts 1 to 6.
    int pack1Id = 0;
    int pack2Id = 0; ///< 0 for none.
    std::optional<std::string> createdById = {};
    int updatedAt = 0; ///< Unix time.
    std::optional<std::string> answer2 = {};
    std::optional<std::string> answer3 = {};
    std::optional<std::string> answer4 = {};
    int useCount = 0;                               ///< Times shown in a round.
    std::optional<std::string> additionalInfo = {}; ///< A note shown after the answer.
    int answerResult = 0;                           ///< Last answer: 1 correct, -1 wrong or too late, 0 none yet.

    static QuestionVO fromDb(const DbRecord& record);
    QuestionVO& setFromDb(const DbRecord& record);

    bool operator==(const QuestionVO&) const = default;
};

using QuestionPtr = std::shared_ptr<QuestionVO>;

} // namespace quorvane
