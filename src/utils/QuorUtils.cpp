/*
 * Implements the time, text and debugging helpers as functions that keep no state between calls.
 * The object dump calls itself for nested objects, and the stack trace relies on the platform's
 * execinfo functions.
 */
#include "utils/QuorUtils.h"

#include "engine/runtime/Runtime.h"

#include <execinfo.h>

#include <array>
#include <ctime>

namespace quorvane {

int QuorUtils::getUnixTime() {
    return static_cast<int>(engine::runtime().unixMillis() / 1000);
}

int QuorUtils::getWeek(std::int64_t unixTime) {
    const std::time_t time = unixTime;
    std::tm date{};
    gmtime_r(&time, &date);
    // Counts back from the date's weekday to that of 1 January; the added 7 keeps the result from
    // going negative. For Wednesday 11 January, tm_wday is 3 and tm_yday 10, which gives 0, a
    // Sunday, and so week 2.
    const int weekdayOfNewYear = (date.tm_wday - date.tm_yday % 7 + 7) % 7;
    return (date.tm_yday + weekdayOfNewYear) / 7 + 1;
}

double QuorUtils::clip(int value, int lower, int upper) {
    // With lower 10 and upper 3, a value of 5 gives 10, and 12 gives 3.
    return value < lower ? lower : std::min(value, upper);
}

std::string QuorUtils::trimWhiteSpace(std::string_view text) {
    constexpr std::string_view BLANKS = " \t";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    // A first non-blank was found, so a last one exists as well and the length is at least 1.
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

std::string QuorUtils::randomText(int steps) {
    constexpr std::pair<double, std::string_view> WORDS[] = {
        {0.95, "Medicinares "}, {0.8, "Lorem "}, {0.7, "Ipsum "}, {0.6, "Dol "}, {0.5, "Ma "}, {0.4, "Am "}, {0.3, "of "}};
    std::string text;
    for (int step = 0; step < steps; ++step) {
        const double draw = engine::random();
        // The thresholds fall, so the first one below the draw wins: 0.75 adds "Ipsum ". A draw of
        // 0.3 or less adds nothing, nor does "of " at the very start, so the text can have fewer
        // words than steps.
        for (const auto& [threshold, word] : WORDS) {
            if (draw > threshold && !(text.empty() && word == "of ")) {
                text += word;
                break;
            }
        }
    }
    return text;
}

std::vector<std::string> QuorUtils::getPropertyNames(const Describable& object) {
    std::vector<std::string> names;
    for (const auto& property : object.properties())
        names.push_back(property.name);
    return names;
}

std::string QuorUtils::getObjectAsStrinf(const Describable& object, int depth) {
    constexpr int MAX_DEPTH = 5;
    // Objects that refer to each other would recurse without end. The outermost has depth 0, so
    // six levels are written out and a seventh becomes "-".
    if (depth > MAX_DEPTH)
        return "-";
    std::string text = object.className() + " {";
    for (const auto& [name, value] : object.properties()) {
        text += name + ":";
        if (const auto* nested = std::get_if<const Describable*>(&value))
            text += *nested ? getObjectAsStrinf(**nested, depth + 1) : "null";
        else
            text += std::get<std::string>(value);
        text += " , ";
    }
    return text + "}\n";
}

std::string QuorUtils::getStackTrace() {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // backtrace_symbols allocates the pointers and their strings as one block, so a single free
    // releases both. If it returns null, the loop does not run and the text stays empty.
    const std::unique_ptr<char*[], void (*)(void*)> lines(backtrace_symbols(frames.data(), count), std::free);
    std::string text;
    for (int i = 0; lines && i < count; ++i)
        text.append(lines[i]).append("\n");
    return text;
}

} // namespace quorvane
