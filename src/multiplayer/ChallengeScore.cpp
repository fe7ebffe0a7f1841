/*
 * Converts the two score texts to numbers and back, and books results on the all-time score. Both
 * parsers cut at the colon first; the all-time one then cuts each half at the underscore.
 * Malformed text is not reported: an absent hash becomes an unclaimed side and an absent count a
 * zero.
 */
#include "multiplayer/ChallengeScore.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace quorvane {
namespace {

/// What stands before and after the first separator; all of it is before when there is none.
std::pair<std::string_view, std::string_view> cut(std::string_view text, char separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

/// Never negative, and with room for one more.
int parseCount(std::string_view text) {
    int count = 0;
    // The error code can be ignored: without digits, or with a number out of range, from_chars
    // leaves the zero in place. "12x" still gives 12.
    std::from_chars(text.data(), text.data() + text.size(), count);
    return std::clamp(count, 0, std::numeric_limits<int>::max() - 1);
}

ChallengeScore::Side parseSide(std::string_view text) {
    const auto [hash, count] = cut(text, '_');
    return {std::string(hash.empty() ? ChallengeScore::UNCLAIMED_HASH : hash), parseCount(count)};
}

} // namespace

ChallengeScore ChallengeScore::parse(std::string_view text) {
    const auto [first, second] = cut(text, ':');
    return {{parseSide(first), parseSide(second)}};
}

std::string ChallengeScore::text() const {
    const auto& [first, second] = sides;
    return first.hash + "_" + std::to_string(first.count) + ":" + second.hash + "_" + std::to_string(second.count);
}

bool ChallengeScore::count(const std::string& myHash, bool won) {
    auto& [first, second] = sides;
    const bool firstIsMine = first.hash == myHash;
    // A first result claims the free side even when it is a loss. The owner of the first side must
    // not get here, or both sides would be theirs.
    if (!firstIsMine && second.hash == UNCLAIMED_HASH)
        second.hash = myHash;
    if (!firstIsMine && second.hash != myHash)
        return false;
    // With the player second and a loss, false == false picks the first side, the opponent's.
    ++(firstIsMine == won ? first : second).count;
    return true;
}

std::array<int, 2> ChallengeScore::countsFor(std::string_view myHash) const {
    const auto& [first, second] = sides;
    // A hash on neither side reads as the second: "ab_2:xxxx_0" gives a newcomer 0 and 2.
    return first.hash == myHash ? std::array{first.count, second.count} : std::array{second.count, first.count};
}

WeeklyScore WeeklyScore::parse(std::string_view text) {
    const auto [holder, other] = cut(text, ':');
    return {parseCount(holder), parseCount(other)};
}

std::string WeeklyScore::text() const {
    return std::to_string(holder) + ":" + std::to_string(other);
}

} // namespace quorvane
