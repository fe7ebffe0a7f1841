#pragma once

#include "db/data/Column.h"
#include "db/vo/NG_DataVO.h"

#include <memory>
#include <tuple>
#include <vector>

namespace quorvane {

/// The table "NG_Data": its columns in order, each tied to its field, and the rows that the game carries in its code.
struct NG_DataData {
    NG_DataData() = delete;
    using VO = NG_DataVO;

    static constexpr const char* TABLE_NAME = "NG_Data";

    static constexpr const char* fId = "id";
    static constexpr const char* fName = "name";
    static constexpr const char* fValue = "value";

    static constexpr std::tuple COLUMNS{
        Column{fId, &VO::id},
        Column{fName, &VO::name},
        Column{fValue, &VO::value},
    };

    /// Shared by all their users for the whole run.
    static const std::shared_ptr<VO> ng_datavo1;

    /// The seed rows, the highest-numbered first.
    static std::vector<std::shared_ptr<VO>> getAll();
};

} // namespace quorvane
