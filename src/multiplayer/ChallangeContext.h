#pragma once

#include "db/vo/ChallangeVOPlus.h"
#include "flx/Challenge.h"

namespace quorvane {

/// A challenge's local row paired with its shared record, for one round or comparison. A copy refers to the same row
/// and record.
class ChallangeContext {
public:
    explicit ChallangeContext(ChallangePtr row, ChallengePtr record = nullptr)
        : floxChallange(std::move(record)), _challange(std::move(row)) {}

    /// The local row, which is not stored before a new challenge's first hand-over.
    const ChallangePtr& challange() const { return _challange; }
    /// Whether row and record hold the same set, as they do when the player has just answered the opponent's.
    bool sameQuestions() const;

    /// Null before a new challenge's first hand-over.
    ChallengePtr floxChallange;

private:
    ChallangePtr _challange;
};

} // namespace quorvane
