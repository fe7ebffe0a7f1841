#pragma once

#include <string_view>

namespace quorvane {

/// Finds the edition's swear words in what a player has written.
struct SwearWordsFilter {
    SwearWordsFilter() = delete;

    /// Whatever its case, accents or asterisks, and also inside a longer word.
    static bool containsSwearWords(std::string_view text);
};

} // namespace quorvane
