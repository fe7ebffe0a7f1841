#pragma once

#include <string_view>

namespace quorvane {

/// The kinds of advertisement.
struct AdType {
    static constexpr std::string_view BANNER = "banner";
    static constexpr std::string_view LARGE = "large";
};

} // namespace quorvane
