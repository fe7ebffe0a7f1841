/*
 * Makes random texts from the engine's secure source, and hashes and compares secrets with
 * OpenSSL.
 */
#include "server/data/Secrets.h"

#include "engine/runtime/SecureRandom.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <array>

namespace server {

std::string randomText(std::size_t length, std::string_view alphabet) {
    return engine::secureRandomText(length, alphabet);
}

// Two digits for each byte, zeros included, so the result is 64 characters long for any input,
// even an empty one.
std::string sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// Comparing digests gives `CRYPTO_memcmp` two texts of equal length, which it needs, even when the
// secrets differ in length.
bool sameSecret(std::string_view left, std::string_view right) {
    const std::string leftDigest = sha256(left);
    return CRYPTO_memcmp(leftDigest.data(), sha256(right).data(), leftDigest.size()) == 0;
}

} // namespace server
