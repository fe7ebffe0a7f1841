#pragma once

#include <array>

namespace baker {

/// A language edition of the game. Its sources are in content/, in the folder named by `shorthand`.
struct Edition {
    const char* shorthand;
    const char* serverLanguage;
    int languageId;
    int startingPackId;
};

inline constexpr std::array EDITIONS{
    Edition{"cs_CZ", "cz", 1, 7},
    Edition{"de_DE", "de", 3, 28},
    Edition{"pl", "pl", 4, 48},
};

} // namespace baker
