#pragma once

#include "db/vo/DbRecord.h"

#include <optional>
#include <string>

namespace quorvane {

/// A named value kept in the question database.
struct NG_DataVO {
    int id = 0;
    std::optional<std::string> name = {};
    std::optional<std::string> value = {};

    static NG_DataVO fromDb(const DbRecord& record);
    NG_DataVO& setFromDb(const DbRecord& record);

    bool operator==(const NG_DataVO&) const = default;
};

} // namespace quorvane
