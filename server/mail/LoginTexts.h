#pragma once

#include <string_view>

namespace server {

/// What a player reads during the e-mail login, outside the game.
struct LoginTexts {
    const char* subject;
    /// Before the link.
    const char* invitation;
    /// After the link.
    const char* warning;
    const char* confirmed;
    const char* expired;
};

const LoginTexts& loginTexts(std::string_view edition);

} // namespace server
