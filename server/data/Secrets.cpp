#include "server/data/Secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace server {

std::string randomText(std::size_t length, std::string_view alphabet) {
    const std::size_t unbiasedLimit = 256 - 256 % alphabet.size();
    std::string text;
    while (text.size() < length) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1)
            throw std::runtime_error("the system has no random numbers to give");
        if (byte < unbiasedLimit)
            text += alphabet[byte % alphabet.size()];
    }
    return text;
}

std::string sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool sameSecret(std::string_view left, std::string_view right) {
    const std::string leftDigest = sha256(left);
    return CRYPTO_memcmp(leftDigest.data(), sha256(right).data(), leftDigest.size()) == 0;
}

} // namespace server
