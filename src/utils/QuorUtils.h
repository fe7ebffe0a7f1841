#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quorvane {

/// An object that can list its own properties for the debugging aids of QuorUtils.
class Describable {
public:
    struct Property {
        std::string name;
        /// A plain value as text, or another object, which may be null.
        std::variant<std::string, const Describable*> value;
    };

    virtual std::string className() const = 0;
    virtual std::vector<Property> properties() const = 0;

protected:
    ~Describable() = default;
};

/// Small helpers for time and text, and a few debugging aids.
struct QuorUtils {
    QuorUtils() = delete;

    /// Whole seconds on the runtime's clock.
    static int getUnixTime();
    /// Seconds since a Unix time.
    static std::int64_t getTimeDiff(int unixTime) { return std::int64_t{getUnixTime()} - unixTime; }
    /// The week of the year in UTC, 1 to 54. Weeks begin on Sunday, and week 1 holds 1 January.
    static int getWeek(std::int64_t unixTime);

    /// Unlike std::clamp it accepts crossed bounds: the lower one is tested first.
    static double clip(int value, int lower, int upper);
    /// Without leading and trailing spaces and tabs; line breaks stay.
    static std::string trimWhiteSpace(std::string_view text);

    static std::string randomText(int steps = 18);
    /// A place for a breakpoint.
    static void traceObject(const Describable& /*object*/) {}
    static std::vector<std::string> getPropertyNames(const Describable& object);
    static std::string getObjectAsStrinf(const Describable& object, int depth = 0);
    static std::string getStackTrace();
};

} // namespace quorvane
