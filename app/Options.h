#pragma once

#include "engine/render/Geometry.h"

#include <map>
#include <optional>
#include <string>

namespace app {

inline constexpr engine::Size DEFAULT_STAGE_SIZE{540, 960};

enum class Program { Game, Pilot };

/// The language edition that a program is built for.
struct Edition {
    std::string shorthand;
    /// Relative to the installed files.
    std::string shippedDatabase = "database.db";
};

/// The command line of the game and of the pilot.
struct Options {
    std::string dataDir;
    std::optional<engine::Size> size;
    std::optional<double> dotsPerInch;
    /// Empty for the embedded server.
    std::string serverUrl;
    bool offline = false;
    std::map<std::string, std::string> configOverrides;
    std::uint64_t seed = 1;
    /// The Unix time at which a virtual clock starts; the game proper runs on the real one.
    std::optional<std::int64_t> clockStart;
    /// Where the pilot notes what each frame costs; empty for nowhere.
    std::string frameLog;

    /// Prints the help and answers nothing when that was asked for. Throws one line for a bad command line.
    static std::optional<Options> parse(int argc, const char* const* argv, Program program);
};

} // namespace app
