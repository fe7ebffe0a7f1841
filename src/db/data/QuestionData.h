/*
 * Maps a stored question to QuestionVO. COLUMNS pairs each column name with a member, and generic
 * code such as copyColumns takes this struct as its template argument and walks the pairs, so a
 * record can be copied without naming the fields again. The seed rows declared here are defined in
 * QuestionData.cpp and are listed by getAll.
 */
#pragma once

#include "db/data/Column.h"
#include "db/vo/QuestionVO.h"

#include <memory>
#include <tuple>
#include <vector>

namespace quorvane {

/// The table "Question": its columns in order, each tied to its field, and the rows that the game carries in its code.
struct QuestionData {
    QuestionData() = delete;
    using VO = QuestionVO;

    static constexpr const char* TABLE_NAME = "Question";

    static constexpr const char* fId = "id";
    // One of three columns, with useCount and answerResult, that updateQuestion leaves as stored
    // when the game server sends a question again.
    static constexpr const char* fLanguageId = "languageId";
    static constexpr const char* fText = "text";
    static constexpr const char* fCorrectAnswer = "correctAnswer";
    static constexpr const char* fDifficultyLevel = "difficultyLevel";
    static constexpr const char* fPack1Id = "pack1Id";
    static constexpr const char* fPack2Id = "pack2Id";
    static constexpr const char* fCreatedById = "createdById";
    static constexpr const char* fUpdatedAt = "updatedAt";
    static constexpr const char* fAnswer2 = "answer2";
    static constexpr const char* fAnswer3 = "answer3";
    static constexpr const char* fAnswer4 = "answer4";
    static constexpr const char* fUseCount = "useCount";
    static constexpr const char* fAdditionalInfo = "additionalInfo";
    // Takes 1 for correct and -1 for wrong or too late, as passed to setQuestionResult.
    static constexpr const char* fAnswerResult = "answerResult";

    // copyColumns asks the record for each entry by name, so a constant must be spelled like its
    // column. A member added to QuestionVO alone is not loaded; it needs an entry here.
    static constexpr std::tuple COLUMNS{
        Column{fId, &VO::id},
        Column{fLanguageId, &VO::languageId},
        Column{fText, &VO::text},
        Column{fCorrectAnswer, &VO::correctAnswer},
        Column{fDifficultyLevel, &VO::difficultyLevel},
        Column{fPack1Id, &VO::pack1Id},
        Column{fPack2Id, &VO::pack2Id},
        Column{fCreatedById, &VO::createdById},
        Column{fUpdatedAt, &VO::updatedAt},
        Column{fAnswer2, &VO::answer2},
        Column{fAnswer3, &VO::answer3},
        Column{fAnswer4, &VO::answer4},
        Column{fUseCount, &VO::useCount},
        Column{fAdditionalInfo, &VO::additionalInfo},
        Column{fAnswerResult, &VO::answerResult},
    };

    /// Shared by all their users for the whole run.
    static const std::shared_ptr<VO> questionvo1, questionvo2, questionvo3, questionvo4, questionvo5, questionvo6,
        questionvo7, questionvo8, questionvo9, questionvo10, questionvo11, questionvo12;

    /// The seed rows, the highest-numbered first.
    static std::vector<std::shared_ptr<VO>> getAll();
};

} // namespace quorvane
