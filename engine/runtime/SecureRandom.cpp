#include "engine/runtime/SecureRandom.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace engine {

std::string secureRandomText(std::size_t length, std::string_view alphabet) {
    constexpr std::size_t BYTE_VALUES = 256;
    if (alphabet.empty() || alphabet.size() > BYTE_VALUES)
        throw std::invalid_argument("an alphabet needs 1 to 256 characters");
    // The bytes at and above the last whole multiple of the alphabet's size are drawn again, so no character is
    // favoured.
    const std::size_t unbiasedLimit = BYTE_VALUES - BYTE_VALUES % alphabet.size();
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

} // namespace engine
