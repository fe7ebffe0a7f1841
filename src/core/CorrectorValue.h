#pragma once

#include <array>
#include <string_view>

namespace quorvane {

/// The verdicts that a corrector can give on a submitted question, as the game server names them.
struct CorrectorValue {
    CorrectorValue() = delete;

    static constexpr std::string_view CORRECT = "correct";
    static constexpr std::string_view NEEDS_EDIT = "rephrase";
    static constexpr std::string_view POOR = "poor";
    static constexpr std::string_view SPAM = "spam";

    static constexpr std::array<std::string_view, 4> getValues() { return {CORRECT, NEEDS_EDIT, POOR, SPAM}; }
};

} // namespace quorvane
