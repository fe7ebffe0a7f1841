#pragma once

#include "db/vo/DbRecord.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace quorvane {

/// A pack of questions: a row of "Pack" or an element of the game server's pack list.
struct PackVO {
    int id = 0; ///< The same here and on the game server.
    int languageId = 0;
    std::optional<std::string> name = {};
    double price = std::numeric_limits<double>::quiet_NaN(); ///< Coins.
    std::optional<std::string> description = {};
    bool isActive = false;
    std::optional<std::string> codename = {}; ///< Names the pack's icon.
    bool selected = false;                    ///< The player draws questions from this pack.
    int questionsCount = 0;
    int useCount = 0; ///< Questions of this pack shown so far.
    int updateAt = 0; ///< Unix time of the last question update; 0 for never.

    static PackVO fromDb(const DbRecord& record);
    PackVO& setFromDb(const DbRecord& record);

    bool operator==(const PackVO&) const = default;
};

using PackPtr = std::shared_ptr<PackVO>;

} // namespace quorvane
