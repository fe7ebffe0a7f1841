/*
 * Turns the command line into an Options value that has passed its range checks, or into a single
 * exception. Options::parse() sets the defaults of the program first, lets CLI11 write over them
 * through the bindings and callbacks of addCommonOptions(), and checks density and clock at the
 * end. Size, server address and overrides are checked inside their callbacks instead.
 */
#include "app/Options.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include <charconv>
#include <ctime>
#include <random>

namespace app {
namespace {

constexpr int SHORTEST_SIDE_PIXELS = 100;
constexpr int LONGEST_SIDE_PIXELS = 8000;
constexpr double LOWEST_DPI = 20;
constexpr double HIGHEST_DPI = 2000;

/// Leaves a run some weeks before the game's 32-bit timestamps end.
constexpr std::int64_t LATEST_CLOCK_START = 2'145'000'000;

// The number must fill the whole text: "540px" stops at the p and is refused, as are empty text
// and numbers too large for an int.
std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const bool isValid = error == std::errc() && end == text.data() + text.size() && side >= SHORTEST_SIDE_PIXELS &&
                         side <= LONGEST_SIDE_PIXELS;
    return isValid ? std::optional(side) : std::nullopt;
}

engine::Size parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // For "540x960" the cross is at 3. Without a cross this takes the whole text, and the missing
    // height refuses it; in "540x960x2" the second side reads "960x2" and fails.
    const auto width = parseSide(text.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : parseSide(text.substr(cross + 1));
    if (!width || !height)
        throw std::runtime_error(fmt::format("--size takes WxH with sides from {} to {}, such as 540x960",
                                             SHORTEST_SIDE_PIXELS, LONGEST_SIDE_PIXELS));
    return {*width, *height};
}

std::string parseServerUrl(std::string url) {
    while (url.ends_with('/'))
        url.pop_back();
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        throw std::runtime_error("--server takes an address such as http://host:port");
    return url;
}

void addOverrides(Options& options, const std::vector<std::string>& assignments) {
    for (const std::string& assignment : assignments) {
        // Only the first equals sign splits: A=b=c sets A to "b=c", and A= sets it to empty text.
        // An empty key is refused, and a later assignment to the same key wins.
        const std::size_t equals = assignment.find('=');
        if (equals == 0 || equals == std::string::npos)
            throw std::runtime_error("--set takes KEY=VALUE");
        options.configOverrides[assignment.substr(0, equals)] = assignment.substr(equals + 1);
    }
}

// The parser keeps references to `options`, which must therefore outlive the parsing.
void addCommonOptions(CLI::App& parser, Options& options) {
    parser.add_option("--data-dir", options.dataDir, "Where the player's files live (default: the XDG folders)")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = parseSize(text); },
            "The stage, in pixels (default: 540x960, smaller where the screen is)")
        ->type_name("WxH");
    parser.add_option("--dpi", options.dotsPerInch, "The density that the game is told (default: a 5-inch phone's)")
        ->type_name("N");
    parser
        .add_option_function<std::string>(
            "--server", [&](const std::string& url) { options.serverUrl = parseServerUrl(url); },
            "The companion server, as http://host:port (default: an embedded one)")
        ->type_name("URL");
    parser.add_flag("--offline", options.offline, "Behave as a device without network");
    parser
        .add_option_function<std::vector<std::string>>(
            "--set", [&](const auto& assignments) { addOverrides(options, assignments); },
            "Override a configuration value")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
}

} // namespace

std::optional<Options> Options::parse(int argc, const char* const* argv, Program program) {
    Options options;
    CLI::App parser(program == Program::Game
                        ? "Quorvane, the trivia boxing match."
                        : "Plays Quorvane without a window: one JSON request a line in, one answer a line out.");
    addCommonOptions(parser, options);
    if (program == Program::Pilot) {
        // Set before the option is bound, so that it remains when --clock is absent. The game gets
        // no value here and so has no virtual clock.
        options.clockStart = std::time(nullptr);
        parser.add_option("--seed", options.seed, "The seed of all chance (default: 1)")->type_name("N");
        parser.add_option("--clock", options.clockStart, "The time at which the run starts (default: now)")
            ->type_name("UNIX_TIME");
        parser.add_option("--frame-log", options.frameLog, "Batch every frame, and append what it costs to this file")
            ->type_name("FILE");
    } else {
        options.seed = std::random_device()();
    }

    try {
        // CallForHelp is itself a ParseError, so its handler has to come first. The plain runtime
        // errors of the callbacks match neither and leave with their own message.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (--help lists the options)", error.what()));
    }
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (options.dotsPerInch && !(*options.dotsPerInch >= LOWEST_DPI && *options.dotsPerInch <= HIGHEST_DPI))
        throw std::runtime_error(fmt::format("--dpi takes a number from {} to {}", LOWEST_DPI, HIGHEST_DPI));
    if (options.clockStart && (*options.clockStart < 0 || *options.clockStart > LATEST_CLOCK_START))
        throw std::runtime_error(fmt::format("--clock takes a Unix time from 0 to {}", LATEST_CLOCK_START));
    return options;
}

} // namespace app
