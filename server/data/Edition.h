#pragma once

#include <array>
#include <string_view>

namespace server {

/// A language edition of the game. Each has its own catalogue, contributions and players.
struct Edition {
    std::string_view code;
    int languageId;
};

inline constexpr std::array<Edition, 3> EDITIONS{{{"cz", 1}, {"de", 3}, {"pl", 4}}};

} // namespace server
