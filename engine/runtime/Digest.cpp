/*
 * Turns bytes into the text form of their MD5 digest through OpenSSL, and throws when the library
 * cannot compute it.
 */
#include "engine/runtime/Digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace engine {

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    std::string text;
    // Two digits per byte keep leading zeros: 10 becomes 0a.
    for (const unsigned char byte : digest)
        text += fmt::format("{:02x}", byte);
    return text;
}

} // namespace engine
