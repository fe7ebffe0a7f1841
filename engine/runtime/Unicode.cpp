/*
 * Decodes UTF-8 to code points to count and cut text, and goes through icu::UnicodeString to
 * change its case, with UTF-8 as the result again.
 */
#include "engine/runtime/Unicode.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace engine::unicode {
namespace {

icu::UnicodeString toIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string fromIcu(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    const auto size = static_cast<int32_t>(text.size());
    for (int32_t offset = 0; offset < size;) {
        UChar32 character = 0;
        // The macro moves offset past the bytes it read, which is why the loop has no step of its
        // own.
        U8_NEXT_OR_FFFD(text.data(), offset, size, character);
        characters.push_back(static_cast<char32_t>(character));
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    icu::UnicodeString text;
    for (const char32_t character : characters)
        text.append(static_cast<UChar32>(character));
    return fromIcu(text);
}

int length(std::string_view text) {
    return static_cast<int>(decode(text).size());
}

std::string left(std::string_view text, int count) {
    // A negative count becomes 0, since the cast would turn -1 into a huge size that keeps the
    // whole text. For "né!" and 2 the answer is "né", which is 3 bytes.
    return encode(decode(text).substr(0, static_cast<std::size_t>(std::max(count, 0))));
}

std::string toUpper(std::string_view text) {
    // The root locale gives the same result whatever the system's language: "i" becomes "I" even
    // under Turkish settings.
    return fromIcu(toIcu(text).toUpper(icu::Locale::getRoot()));
}

std::string toLower(std::string_view text) {
    return fromIcu(toIcu(text).toLower(icu::Locale::getRoot()));
}

bool isWhitespace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

} // namespace engine::unicode
