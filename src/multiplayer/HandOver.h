#pragma once

#include "kits/backend/Backend.h"
#include "multiplayer/ChallangeContext.h"

namespace quorvane {

class Game;

/// Sends the set that the player has just played to the opponent. It works on a copy of the record, so the cached
/// record and the local row change only once the backend has the set; after a failure nothing has changed, and the
/// set can be sent again.
class HandOver final : public engine::Owner {
public:
    HandOver(Game& game, ChallangeContext& context, const GameProgress& progress);

    /// Once. `done` is called when the row is written, `failed` with the error of the last attempt. A refusal
    /// (`FORBIDDEN`) fails when the backend still holds the player's record from before the send, or cannot show
    /// that it holds the set.
    void send(const std::optional<std::string>& message, engine::Callback<> done, kits::Backend::Failed failed);
    /// After a failure that was no refusal: the same set once more, with the same message and under the same record id.
    /// The score was turned round for this hand-over already. Reports to the callbacks given to send().
    void sendAgain();

private:
    ChallengePtr recordToSend() const;
    void save();
    void saveComplete();
    void saveFailed(const kits::BackendError& error);
    void adoptEarlierSend(const ChallengePtr& stored, const kits::BackendError& refusal);
    void storeAsSent();

    Game& _game;
    ChallangeContext& _context;
    ChallengePtr _record;
    engine::Callback<> _done;
    kits::Backend::Failed _failed;
    int _saveAttemps = 0;
};

} // namespace quorvane
