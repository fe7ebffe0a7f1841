/*
 * Draws random texts of letters and digits, and keeps one token for each service in a shared
 * store.
 */
#include "kits/desktop/Secrets.h"

#include "engine/runtime/NamedStore.h"
#include "engine/runtime/SecureRandom.h"

#include <nlohmann/json.hpp>

#include <array>

namespace kits {
namespace {

constexpr std::size_t TOKEN_LENGTH = 48;
constexpr std::size_t RECORD_ID_LENGTH = 16;

std::string randomText(std::size_t length) {
    return engine::secureRandomText(length, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

} // namespace

std::string installationToken(Service service) {
    // The order must follow the Service enum, whose value is the index.
    constexpr std::array KEYS{"backend", "social", "push"};
    const engine::NamedStore store("tokens");
    auto tokens = store.read();
    // A missing key is added as null, which fails the string test; the reference then puts the new
    // token into what is written.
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
