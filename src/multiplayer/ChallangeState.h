#pragma once

namespace quorvane {

/// Whose turn it is, as a challenge's local row stores it.
struct ChallangeState {
    ChallangeState() = delete;

    /// A set from the opponent waits, or the player has to build the next one.
    static constexpr int YOUR_TURN = 0;
    /// The player's set has been handed over.
    static constexpr int WAITING = 1;
};

} // namespace quorvane
