#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quorvane {

/// The all-time score of a challenge, stored as "hash_count:hash_count". The order of the sides never changes: each
/// device finds its own by its player's hash. The text comes from a peer, so a count that cannot be read is 0.
struct ChallengeScore {
    /// Stands for the second player until they count their first result.
    static constexpr std::string_view UNCLAIMED_HASH = "xxxx";

    struct Side {
        std::string hash;
        int count = 0;
    };
    std::array<Side, 2> sides;

    static ChallengeScore parse(std::string_view text);
    std::string text() const;

    /// Counts a set for the player or against them. False when neither side is theirs.
    bool count(const std::string& myHash, bool won);
    /// The player's count, then the opponent's.
    std::array<int, 2> countsFor(std::string_view myHash) const;
};

/// The sets won by the player who holds the record and by the other one, stored as "holder:other".
struct WeeklyScore {
    int holder = 0;
    int other = 0;

    static WeeklyScore parse(std::string_view text);
    std::string text() const;
};

} // namespace quorvane
