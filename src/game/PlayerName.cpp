/*
 * Trims and upper-cases a typed name. It works on decoded characters, so the minimum length does
 * not count bytes.
 */
#include "game/PlayerName.h"

#include "engine/runtime/Unicode.h"

#include <algorithm>

namespace quorvane {

std::optional<std::string> acceptedName(std::string_view typed) {
    std::u32string characters = engine::unicode::decode(typed);
    const auto first = std::ranges::find_if_not(characters, engine::unicode::isWhitespace);
    const auto last = std::ranges::find_if_not(characters.rbegin(), characters.rend(), engine::unicode::isWhitespace);
    // For blanks alone `first` is the end and last.base() the beginning; the comparison avoids
    // building a string from a reversed range.
    characters = first < last.base() ? std::u32string(first, last.base()) : std::u32string();

    if (std::ssize(characters) < MIN_NAME_CHARACTERS)
        return std::nullopt;
    return engine::unicode::toUpper(engine::unicode::encode(characters));
}

} // namespace quorvane
