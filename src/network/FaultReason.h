#pragma once

#include <string>

namespace quorvane {

/// Why a call of the game server failed.
struct FaultReason {
    enum class Kind { Timeout, Http, Io, Parse };

    Kind kind;
    /// The text form: "Timeout", the status in words, a text containing "Stream Error", or the parser's message.
    std::string message;
    /// Of an HTTP failure; -1 when none was reported.
    int status = -1;
};

} // namespace quorvane
