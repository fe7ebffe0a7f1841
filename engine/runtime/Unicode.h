#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 everywhere; lengths and positions here count characters, never bytes.
namespace engine::unicode {

/// Malformed bytes read as U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

int length(std::string_view text);
/// The first `count` characters, or all when there are fewer.
std::string left(std::string_view text, int count);

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
bool isWhitespace(char32_t character);

} // namespace engine::unicode
