#pragma once

#include <string>

namespace quorvane {

class Game;

/// Knows where this edition's game server is.
class URLProxy {
public:
    /// Without a trailing slash; empty until load().
    static inline std::string BASE_URL;

    /// Needs the configuration.
    void load(Game& game);
};

} // namespace quorvane
