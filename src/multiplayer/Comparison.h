#pragma once

#include "game/Bout.h"
#include "multiplayer/ChallangeContext.h"

namespace quorvane {

class IQuorvaneDatabase;

/// One player's look at a set that both have answered. Every set is compared twice: by its receiver right after playing
/// it, which counts the score, and later by its sender.
class Comparison {
public:
    /// The context must have a record.
    Comparison(ChallangeContext context, const std::vector<int>& playerAnswers);

    bool isReceiver() const { return _isReceiver; }
    /// Whether the receiver began the set more than once, and so may have seen its questions beforehand.
    bool wasRestarted() const { return _wasRestarted; }
    const Bout& bout() const { return _bout; }

    /// Moves record and row on to the next half of the turn and stores both. Only the first call does anything.
    void settle(IQuorvaneDatabase& db);

private:
    void closeReceivedSet(Challenge& record, ChallangeVOPlus& row) const;
    static void takeNextSet(Challenge& record, ChallangeVOPlus& row);

    ChallangeContext _context;
    std::vector<int> _playerAnswers;
    bool _isReceiver;
    bool _wasRestarted;
    Bout _bout;
    bool _isSettled = false;
};

} // namespace quorvane
