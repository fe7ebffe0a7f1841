#include "kits/desktop/Secrets.h"

#include "engine/runtime/NamedStore.h"

#include <nlohmann/json.hpp>
#include <openssl/rand.h>

#include <array>

namespace kits {
namespace {

constexpr std::size_t TOKEN_LENGTH = 48;
constexpr std::size_t RECORD_ID_LENGTH = 16;

std::string randomText(std::size_t length) {
    constexpr std::string_view ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string text;
    while (text.size() < length) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1)
            throw std::runtime_error("The system has no source of random numbers");
        // Six bits, and another try for the two values beyond the alphabet, keep all characters equally likely.
        if (const std::size_t index = byte % 64; index < ALPHABET.size())
            text += ALPHABET[index];
    }
    return text;
}

} // namespace

std::string installationToken(Service service) {
    constexpr std::array KEYS{"backend", "social", "push"};
    const engine::NamedStore store("tokens");
    auto tokens = store.read();
    auto& token = tokens[KEYS.at(static_cast<std::size_t>(service))];
    if (!token.is_string()) {
        token = randomText(TOKEN_LENGTH);
        store.write(tokens);
    }
    return token;
}

std::string newRecordId() {
    return randomText(RECORD_ID_LENGTH);
}

} // namespace kits
