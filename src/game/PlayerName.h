#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

inline constexpr int MIN_NAME_CHARACTERS = 2;
inline constexpr int MAX_NAME_CHARACTERS = 22;

/// The name that the player's typing stands for: without the blanks at its ends, which the centred input hides, and in
/// upper case by the locale's rules. None when fewer characters than a name needs are left, so that blanks alone never
/// make a name. The upper limit holds only for typing: upper case may lengthen a name (a sharp s becomes two letters),
/// and a longer name that the record already held, as a social login may bring, stays valid.
std::optional<std::string> acceptedName(std::string_view typed);

} // namespace quorvane
