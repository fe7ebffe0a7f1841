/*
 * Takes the text apart from the right: the last @ ends the name, and the last dot after it starts
 * the ending.
 */
#include "utils/MailAddress.h"

namespace quorvane {

bool looksLikeMailAddress(std::string_view text) {
    constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz";
    constexpr std::string_view HOST_CHARACTERS = "abcdefghijklmnopqrstuvwxyz0123456789.-";
    constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyz0123456789.-_";
    constexpr auto NONE = std::string_view::npos;

    const auto at = text.rfind('@');
    // The test for 0 has to come before text[at - 1], which would otherwise read before the text.
    if (at == NONE || at == 0 || NAME_CHARACTERS.find(text[at - 1]) == NONE)
        return false;
    // A closing @ leaves an empty host, which the missing dot then rules out.
    const std::string_view host = text.substr(at + 1);
    const auto dot = host.rfind('.');
    if (dot == NONE || dot == 0 || host.find_first_not_of(HOST_CHARACTERS) != NONE)
        return false;
    const std::string_view ending = host.substr(dot + 1);
    return ending.size() >= 2 && ending.size() <= 4 && ending.find_first_not_of(LETTERS) == NONE;
}

} // namespace quorvane
