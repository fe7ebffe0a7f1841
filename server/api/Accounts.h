#pragma once

#include "server/data/Storage.h"
#include "server/http/Request.h"

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// An installation of the game, as a backend request identifies it.
struct Session {
    static Session of(const Request& request);

    std::string_view edition;
    std::string hash;
};

/// The backend's player records and who may act as whom. An installation has access to the players it has created or
/// logged in to; of all others it sees only what an opponent needs.
class Accounts {
public:
    explicit Accounts(Storage& storage) : _storage(storage) {}

    std::optional<Row> find(std::string_view edition, const std::string& playerId);
    std::optional<Row> findByLogin(std::string_view edition, const char* authType, const std::string& authId);
    bool hasAccess(const Session& session, const std::string& playerId);

    /// The request's "X-Player-Id", once it is certain that the session may act as that player.
    std::string actingPlayer(const Session& session, const Request& request);
    /// The same for a game-server call, which proves its player with the same headers as a backend request.
    std::string actingPlayer(const Request& request) { return actingPlayer(Session::of(request), request); }
    /// Refuses a game-server call unless it acts as that player.
    void requireActingAs(const Request& request, const std::string& playerId);
    /// The player that a game-server call acts as, if they are an opponent of `playerId`: another player, with a
    /// challenge between the two that has not been destroyed. Only such a call may notify or poke a player, or say
    /// that a challenge waits for them.
    std::string actingAsOpponentOf(const Request& request, const std::string& playerId);
    /// The name in the player's record, as others see it: at most 256 characters of it.
    std::string nameOf(std::string_view edition, const std::string& playerId);

    /// Counts a record of "Player" or "Challenge", `size` bytes long as it is now stored, against the allowance of
    /// the installation that writes it; the record counts against the installation that wrote it last. Refuses the
    /// write when it would take the session past what one installation may store.
    void charge(const Session& session, const char* table, const std::string& id, std::size_t size);
    /// Notes that the caller has told the player of a challenge that they handed over to them. False, noting nothing,
    /// when no hand-over from the caller to the player waits to be told.
    bool announceHandOver(const std::string& callerId, const std::string& playerId);

    /// Creates a guest when the id is new; refuses an id that is someone else's.
    void claim(const Session& session, const std::string& playerId, const Json& record);
    void save(const Session& session, const std::string& playerId, const Json& record);
    void setLogin(const std::string& playerId, const char* authType, const std::string& authId);
    /// Gives the session access to the player, who becomes its current one.
    void admit(const Session& session, const std::string& playerId);

    /// As much of the player as the session may read.
    Json view(const Session& session, const Row& player);

private:
    /// Whether the two players have a challenge with each other that has not been destroyed.
    bool areOpponents(const std::string& playerId, const std::string& otherId);

    Storage& _storage;
};

} // namespace server
