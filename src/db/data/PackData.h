#pragma once

#include "db/data/Column.h"
#include "db/vo/PackVO.h"

#include <memory>
#include <tuple>
#include <vector>

namespace quorvane {

/// The table "Pack": its columns in order, each tied to its field, and the rows that the game carries in its code.
struct PackData {
    PackData() = delete;
    using VO = PackVO;

    static constexpr const char* TABLE_NAME = "Pack";

    static constexpr const char* fId = "id";
    static constexpr const char* fLanguageId = "languageId";
    static constexpr const char* fName = "name";
    static constexpr const char* fPrice = "price";
    static constexpr const char* fDescription = "description";
    static constexpr const char* fIsActive = "isActive";
    static constexpr const char* fCodename = "codename";
    static constexpr const char* fSelected = "selected";
    static constexpr const char* fQuestionsCount = "questionsCount";
    static constexpr const char* fUseCount = "useCount";
    static constexpr const char* fUpdateAt = "updateAt";

    static constexpr std::tuple COLUMNS{
        Column{fId, &VO::id},
        Column{fLanguageId, &VO::languageId},
        Column{fName, &VO::name},
        Column{fPrice, &VO::price},
        Column{fDescription, &VO::description},
        Column{fIsActive, &VO::isActive},
        Column{fCodename, &VO::codename},
        Column{fSelected, &VO::selected},
        Column{fQuestionsCount, &VO::questionsCount},
        Column{fUseCount, &VO::useCount},
        Column{fUpdateAt, &VO::updateAt},
    };

    /// Shared by all their users for the whole run.
    static const std::shared_ptr<VO> packvo1, packvo2, packvo3, packvo4, packvo5, packvo6, packvo7, packvo8, packvo9,
        packvo10, packvo11, packvo12;

    /// The seed rows, the highest-numbered first.
    static std::vector<std::shared_ptr<VO>> getAll();
};

} // namespace quorvane
