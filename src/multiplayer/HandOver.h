#pragma once

#include "kits/backend/Backend.h"
#include "multiplayer/ChallangeContext.h"

namespace quorvane {

class Game;

/// Sends the set that the player has just played to the opponent. It works on a copy of the record, so the cached
/// record and the local row change only once the backend has the set; after a failure the turn can simply be played
/// again.
class HandOver final : public engine::Owner {
public:
    HandOver(Game& game, ChallangeContext& context, const GameProgress& progress);

    /// Once. `done` is called when the row is written, `failed` with the error of the last attempt. A refusal
    /// (`FORBIDDEN`) fails only when the backend still holds the player's record from before the send.
    void send(const std::optional<std::string>& message, engine::Callback<> done, kits::Backend::Failed failed);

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
