/*
 * Builds addresses: withQuery() joins variables to a URL and passes each name and value through
 * percentEncode().
 */
#include "engine/http/Request.h"

#include <fmt/core.h>

namespace engine::http {

std::string percentEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char character : text) {
        // Goes byte by byte, so a space becomes %20 and a two-byte é becomes %C3%A9.
        if (UNRESERVED.find(character) != std::string_view::npos)
            encoded += character;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
    return encoded;
}

std::string withQuery(std::string url, const Fields& variables) {
    for (const auto& [name, value] : variables) {
        // Searched again for each variable, as the first may have added the '?'.
        url += url.find('?') == std::string::npos ? '?' : '&';
        url += percentEncode(name) + '=' + percentEncode(value);
    }
    return url;
}

} // namespace engine::http
