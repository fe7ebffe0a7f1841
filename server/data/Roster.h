#pragma once

#include "server/data/Storage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// What the game server knows of players: bans, waiting challenges, social ids, and the devices to notify. A player
/// needs no backend record to be on it.
class Roster {
public:
    struct Standing {
        bool banned = false;
        bool waitingChallenges = false;
    };

    explicit Roster(Storage& storage) : _storage(storage) {}

    void enrol(const std::string& playerId);
    bool knows(const std::string& playerId);

    Standing standing(const std::string& playerId);
    void setBanned(const std::string& playerId, bool banned);
    void setWaitingChallenges(const std::string& playerId, bool waiting);

    void linkSocialId(std::string_view edition, const std::string& socialId, const std::string& playerId);
    std::optional<std::string> playerOfSocialId(std::string_view edition, const std::string& socialId);

    /// A device gets the notifications of the player who registered it last; a player keeps their newest 10.
    void registerDevice(const std::string& pushToken, const std::string& playerId);
    void notify(const std::string& playerId, const std::string& payload);
    /// Notes that the caller pokes the player now, unless they did so within the interval; then it gives false and
    /// notes nothing.
    bool notePoke(const std::string& callerId, const std::string& playerId, std::int64_t intervalSeconds);
    /// Oldest first.
    std::vector<std::string> takeNotifications(const std::string& pushToken);

private:
    Storage& _storage;
};

} // namespace server
