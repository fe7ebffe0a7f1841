#include "game/PlayerName.h"

#include "engine/runtime/Unicode.h"

#include <algorithm>

namespace quorvane {

std::optional<std::string> acceptedName(std::string_view typed) {
    std::u32string characters = engine::unicode::decode(typed);
    const auto first = std::ranges::find_if_not(characters, engine::unicode::isWhitespace);
    const auto last = std::ranges::find_if_not(characters.rbegin(), characters.rend(), engine::unicode::isWhitespace);
    characters = first < last.base() ? std::u32string(first, last.base()) : std::u32string();

    const int typedLength = static_cast<int>(characters.size());
    std::string name = engine::unicode::toUpper(engine::unicode::encode(characters));
    const bool isTooLong = engine::unicode::length(name) > std::max(MAX_NAME_CHARACTERS, typedLength);
    if (typedLength < MIN_NAME_CHARACTERS || isTooLong)
        return std::nullopt;
    return name;
}

} // namespace quorvane
