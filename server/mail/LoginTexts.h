#pragma once

#include <string_view>

namespace server {

/// What a player reads during the e-mail login, outside the game: the mail, and the page that its link opens.
struct LoginTexts {
    /// The page's language, as HTML names it.
    const char* language;
    const char* subject;
    /// Before the link.
    const char* invitation;
    /// After the link.
    const char* warning;
    /// The page of an open link, above its one button.
    const char* question;
    const char* explanation;
    const char* button;
    /// The pages after the button, and of a link that cannot be used.
    const char* confirmed;
    const char* expired;
    const char* used;
    const char* unknown;
};

const LoginTexts& loginTexts(std::string_view edition);

} // namespace server
