#pragma once

#include "flx/Challenge.h"

namespace quorvane {

/// The device's copy of every challenge record that it has received or written. It hands out its own objects, so a
/// change made to one of them is kept by the next save().
class ChallengeCache {
public:
    /// Reads what was saved.
    ChallengeCache();

    /// The running game's cache, made at its first use.
    static ChallengeCache& getInstance();

    /// In the order in which they first came. None is ever removed.
    const std::vector<ChallengePtr>& challenges() const { return _challenges; }
    /// Null when the id is absent or unknown.
    ChallengePtr getChallenge(const std::optional<std::string>& id) const;

    /// Each record replaces the one of its id or is appended; nulls are skipped. A copy of the same turn (`numRounds`)
    /// brings only its `deleted` mark, because the cached record may hold a comparison that has not been sent yet.
    void addCache(const std::vector<ChallengePtr>& records);
    void save() const;

private:
    std::vector<ChallengePtr> _challenges;
};

} // namespace quorvane
