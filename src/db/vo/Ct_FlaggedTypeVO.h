#pragma once

#include "core/LocalKey.h"

#include <initializer_list>

namespace quorvane {

/// The reasons for flagging a question. Their ids are stored and sent to the game server.
class Ct_FlaggedTypeVO {
public:
    static const Ct_FlaggedTypeVO NONE; ///< No reason chosen yet.
    static const Ct_FlaggedTypeVO TYPO;
    static const Ct_FlaggedTypeVO ERROR;
    static const Ct_FlaggedTypeVO OTHER;

    const int typeId;
    const char* const name;
    const char* const langKey; ///< Text key of the label; that of NONE is shown as it stands.

    /// OTHER for every id that is unknown.
    static constexpr const Ct_FlaggedTypeVO& fromId(int id);

    Ct_FlaggedTypeVO(const Ct_FlaggedTypeVO&) = delete;
    Ct_FlaggedTypeVO& operator=(const Ct_FlaggedTypeVO&) = delete;
    constexpr bool operator==(const Ct_FlaggedTypeVO& other) const { return typeId == other.typeId; }

private:
    constexpr Ct_FlaggedTypeVO(int id, const char* typeName, const char* labelKey)
        : typeId(id), name(typeName), langKey(labelKey) {}
};

inline constexpr Ct_FlaggedTypeVO Ct_FlaggedTypeVO::NONE{0, "NONE", "-"};
inline constexpr Ct_FlaggedTypeVO Ct_FlaggedTypeVO::TYPO{1, "typo", LocalKey::FLAGGED_TYPE_TYPO};
inline constexpr Ct_FlaggedTypeVO Ct_FlaggedTypeVO::ERROR{2, "error", LocalKey::FLAGGED_TYPE_ERROR};
inline constexpr Ct_FlaggedTypeVO Ct_FlaggedTypeVO::OTHER{5, "other", LocalKey::FLAGGED_TYPE_OTHER};

constexpr const Ct_FlaggedTypeVO& Ct_FlaggedTypeVO::fromId(int id) {
    for (const Ct_FlaggedTypeVO* type : {&NONE, &TYPO, &ERROR})
        if (type->typeId == id)
            return *type;
    return OTHER;
}

} // namespace quorvane
