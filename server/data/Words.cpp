/*
 * Reduces texts to sets of plain words and measures how alike two such sets are. `plainWords`
 * folds and decomposes the text, then cuts it into words; `overlap` compares two of its results,
 * so word order and repetition do not count.
 */
#include "server/data/Words.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <stdexcept>

namespace server {

namespace {

std::string toUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

} // namespace

Words plainWords(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decomposer = icu::Normalizer2::getNFKDInstance(status);
    if (U_FAILURE(status))
        throw std::runtime_error("the Unicode tables are missing");
    // Decomposition splits an accented letter into its base and a combining mark, which the loop
    // can then skip. Folding comes first, so only the small ł needs replacing below, and the space
    // appended there ends a last word that would otherwise never be inserted. "Żółw" becomes
    // "zolw".
    icu::UnicodeString letters = decomposer->normalize(icu::UnicodeString::fromUTF8(text).foldCase(), status);
    // The Polish stroke is part of its letter, not a mark that decomposition takes off.
    letters.findAndReplace(u"ł", u"l").append(u' ');

    Words words;
    icu::UnicodeString word;
    // Steps by whole code points, since a character outside the basic plane takes two units.
    for (int index = 0; index < letters.length(); index = letters.moveIndex32(index, 1)) {
        const UChar32 character = letters.char32At(index);
        if (u_isalnum(character)) {
            // A non-spacing mark takes neither branch: it is dropped without ending the word, so
            // an accent does not cut a word in two.
            word.append(character);
        } else if (u_charType(character) != U_NON_SPACING_MARK && !word.isEmpty()) {
            words.insert(toUtf8(word));
            word.remove();
        }
    }
    return words;
}

double overlap(const Words& left, const Words& right) {
    const auto shared =
        static_cast<double>(std::ranges::count_if(left, [&](auto& word) { return right.contains(word); }));
    // The divisor is the size of the union, as shared words are counted in both sets: {a, b, c}
    // and {b, c, d} share 2 of 6 - 2 = 4, which gives 0.5. Returning early at 0 also avoids
    // dividing 0 by 0 for two empty sets.
    return shared == 0 ? 0 : shared / (static_cast<double>(left.size() + right.size()) - shared);
}

} // namespace server
