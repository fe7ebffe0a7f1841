#pragma once

#include <string>
#include <string_view>

namespace server {

inline constexpr std::string_view DIGITS = "0123456789";
inline constexpr std::string_view LETTERS_AND_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

/// Unpredictable, and uniform over the alphabet.
std::string randomText(std::size_t length, std::string_view alphabet = LETTERS_AND_DIGITS);

/// In hexadecimal.
std::string sha256(std::string_view bytes);

/// Takes as long wherever the two differ.
bool sameSecret(std::string_view left, std::string_view right);

} // namespace server
