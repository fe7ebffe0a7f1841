#pragma once

#include "engine/runtime/Owner.h"
#include "kits/backend/Backend.h"

#include <nlohmann/json.hpp>

namespace kits {

/// Holds the current player and keeps them on disk. The game changes the record in place and tells nobody, so the
/// record is compared with the file's content twice a second, and once more at exit.
class PlayerFile : public engine::Owner {
public:
    using PlayerFactory = decltype(BackendSetup::makePlayer);

    /// Reads the player of the last run, or starts with a new guest.
    explicit PlayerFile(PlayerFactory makePlayer);

    const std::shared_ptr<PlayerRecord>& player() const { return _player; }
    /// A new player with an id of their own, who is not current.
    std::shared_ptr<PlayerRecord> makeGuest() const;
    /// Makes the player in a login's reply current.
    void replace(const nlohmann::json& record);

    /// Writes the player if anything has changed.
    void flush();

private:
    std::shared_ptr<PlayerRecord> restore(const nlohmann::json& record) const;
    void watch();

    PlayerFactory _makePlayer;
    std::shared_ptr<PlayerRecord> _player;
    nlohmann::json _onDisk;
    bool _writeFailed = false;
};

} // namespace kits
