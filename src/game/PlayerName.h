#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

inline constexpr int MIN_NAME_CHARACTERS = 2;
inline constexpr int MAX_NAME_CHARACTERS = 22;

/// The name that the player's typing stands for: without the blanks at its ends and in upper case. None when fewer
/// characters than a name needs are left, or when upper case takes it past the length that can be typed (a sharp s
/// becomes two letters). A longer name that the player record already held, as a social login may bring, stays valid.
std::optional<std::string> acceptedName(std::string_view typed);

} // namespace quorvane
