/*
 * Decides which installation may read or act as which player, and limits how much each one stores.
 * An installation is the hash of its bearer token; Access rows link that hash to players, and a
 * Session row names the current one. A save first claims the player, then writes the fields and
 * charges their size. Several methods write before they may refuse, so they count on the caller's
 * transaction to undo the earlier statements.
 */
#include "server/api/Accounts.h"

#include "engine/runtime/Unicode.h"
#include "server/api/Conventions.h"
#include "server/data/Secrets.h"

#include <fmt/core.h>

namespace server {

namespace {

using enum fields::Type;

// What claim and save let ownFields take from a client's record. The login is not among them: it
// has columns of its own, which setLogin writes.
constexpr fields::Field PLAYER_FIELDS[] = {
    {"coins", Integer},
    {"name", Text},
    {"bombs", Integer},
    {"packs", IntegerList},
    {"achievementProgresses", TextList},
    {"avatarConfig", IntegerList},
    {"achievements", IntegerList},
    {"premiumAvatars", IntegerList},
};

/// What one installation may store, far beyond what a device makes in its life: a few players, and a record of a few
/// hundred bytes for each duel. A record counts against the installation that wrote it last; a destroyed challenge
/// keeps its row, and so its place among the challenges, but none of its bytes.
constexpr int MAX_PLAYERS_PER_INSTALLATION = 100;
constexpr int MAX_CHALLENGES_PER_INSTALLATION = 10'000;
constexpr std::int64_t MAX_BYTES_PER_INSTALLATION = 16 * 1024 * 1024;
/// As long as any other text field that the server keeps for others to see.
constexpr int MAX_SHOWN_NAME_LENGTH = 256;

[[noreturn]] void refuseForeignPlayer() {
    throw Refusal(Status::Forbidden, "That player belongs to someone else");
}

} // namespace

Session Session::of(const Request& request) {
    // Just the hash of the token goes on to the queries. The edition is a view, so the text behind
    // it must outlive the session.
    return {editionOf(request).code, sha256(bearerToken(request))};
}

std::optional<Row> Accounts::find(std::string_view edition, const std::string& playerId) {
    // A player of another edition counts as not found.
    return _storage->first("SELECT * FROM Player WHERE id = ? AND edition = ?", {playerId, edition});
}

std::optional<Row> Accounts::findByLogin(std::string_view edition, const char* authType, const std::string& authId) {
    return _storage->first("SELECT * FROM Player WHERE edition = ? AND authId = ? AND authType = ?",
                           {edition, authId, authType});
}

bool Accounts::hasAccess(const Session& session, const std::string& playerId) {
    return _storage->first("SELECT 1 FROM Access WHERE sessionHash = ? AND playerId = ?", {session.hash, playerId})
        .has_value();
}

std::string Accounts::actingPlayer(const Session& session, const Request& request) {
    std::string playerId = request.header("x-player-id");
    // Tested before access, so that a caller can tell a player unknown here (Unauthorized) from
    // one that belongs to others (Forbidden).
    if (!find(session.edition, playerId))
        throw Refusal(Status::Unauthorized, "The player has not been introduced to this server");
    if (!hasAccess(session, playerId))
        refuseForeignPlayer();
    return playerId;
}

void Accounts::requireActingAs(const Request& request, const std::string& playerId) {
    if (actingPlayer(request) != playerId)
        throw Refusal(Status::Forbidden, "A call speaks only for the player it acts as");
}

std::string Accounts::actingAsOpponentOf(const Request& request, const std::string& playerId) {
    const Session session = Session::of(request);
    std::string caller = actingPlayer(session, request);
    // Naming oneself falls through to the refusal below. The second lookup merely picks the
    // reason: NotFound for an unknown id, Forbidden for a player who is no opponent.
    if (caller != playerId && areOpponents(caller, playerId))
        return caller;
    if (!find(session.edition, playerId))
        throw Refusal(Status::NotFound, "No such player");
    throw Refusal(Status::Forbidden, "Only an opponent of the player may say so");
}

std::string Accounts::nameOf(std::string_view edition, const std::string& playerId) {
    const auto player = find(edition, playerId);
    const Json fields = player ? Json::parse((*player)["fields"].asText()) : Json::object();
    // Fetched as JSON and not as text, so that a name of another type gives an empty string
    // instead of an exception. A missing player ends the same way.
    const Json name = fields.value("name", Json());
    return name.is_string() ? engine::unicode::left(name.get<std::string>(), MAX_SHOWN_NAME_LENGTH) : "";
}

// The row must exist already, since the closing UPDATE finds it by id. The table's name becomes
// part of the SQL, so it must come from the code and not from a request.
void Accounts::charge(const Session& session, const char* table, const std::string& id, std::size_t size) {
    const bool isPlayer = std::string_view(table) == "Player";
    // One statement, as every save asks it while all other requests wait.
    const Row held = _storage
                         ->first(fmt::format("SELECT (SELECT count(*) FROM Player WHERE storedBy = ?1) AS players,"
                                             " (SELECT count(*) FROM Challenge WHERE storedBy = ?1) AS challenges,"
                                             " (SELECT coalesce(sum(size), 0) FROM Player WHERE storedBy = ?1) +"
                                             " (SELECT coalesce(sum(size), 0) FROM Challenge WHERE storedBy = ?1)"
                                             " AS bytes, (SELECT size FROM {} WHERE id = ?2 AND storedBy = ?1) AS own",
                                             table),
                                 {session.hash, id})
                         .value();
    // The record joins the installation's own, or replaces one of them.
    const bool isOwn = !held["own"].isNull();
    // With 99 players stored, a new one makes 100 and passes; the next makes 101 and is refused.
    // Rewriting an own record adds nothing.
    const int records = held[isPlayer ? "players" : "challenges"].asInt() + (isOwn ? 0 : 1);
    // The old size gives way to the new: 5000 bytes held, of which 800 are this record's, become
    // 5200 when it grows to 1000. For a record not yet counted here, "own" is null and has to read
    // as 0.
    const std::int64_t bytes = held["bytes"].asInt64() - held["own"].asInt64() + static_cast<std::int64_t>(size);
    if (records > (isPlayer ? MAX_PLAYERS_PER_INSTALLATION : MAX_CHALLENGES_PER_INSTALLATION))
        throw Refusal(Status::Forbidden, fmt::format("An installation stores at most {} players and {} challenges",
                                                     MAX_PLAYERS_PER_INSTALLATION, MAX_CHALLENGES_PER_INSTALLATION));
    // Exactly 16 MiB still passes.
    if (bytes > MAX_BYTES_PER_INSTALLATION)
        throw Refusal(Status::Forbidden, fmt::format("An installation stores at most {} MiB of records",
                                                     MAX_BYTES_PER_INSTALLATION / (1024 * 1024)));
    // Indexed columns that a statement sets are written again even at the same value, which costs every save.
    if (!isOwn || held["own"].asInt64() != static_cast<std::int64_t>(size))
        _storage->run(fmt::format("UPDATE {} SET storedBy = ?, size = ? WHERE id = ?", table),
                      {session.hash, size, id});
}

bool Accounts::announceHandOver(const std::string& callerId, const std::string& playerId) {
    // Finds and marks in one statement, one challenge at a time: after two hand-overs two calls
    // return true and a third returns false.
    return _storage->run("UPDATE Challenge SET unannounced = 0 WHERE rowid = (SELECT rowid FROM Challenge"
                         " WHERE ownerId = ? AND writerId = ? AND unannounced AND fields IS NOT NULL LIMIT 1)",
                         {playerId, callerId}) > 0;
}

bool Accounts::areOpponents(const std::string& playerId, const std::string& otherId) {
    // Either player may be the creator, so both directions are tried; the numbered parameters let
    // each id serve twice.
    return _storage
        ->first("SELECT 1 FROM Challenge WHERE fields IS NOT NULL AND"
                " ((creatorId = ?1 AND opponentId = ?2) OR (creatorId = ?2 AND opponentId = ?1))",
                {playerId, otherId})
        .has_value();
}

void Accounts::claim(const Session& session, const std::string& playerId, const Json& record) {
    checkedRecordId(playerId);
    const std::string fields = ownFields(record, PLAYER_FIELDS).dump();
    // Asked without the edition, as other statements find the row by id alone. An id taken in
    // another edition is therefore not inserted again, but refused by the find below.
    if (!_storage->first("SELECT 1 FROM Player WHERE id = ?", {playerId})) {
        _storage->run("INSERT INTO Player(id, edition, fields) VALUES (?, ?, ?)", {playerId, session.edition, fields});
        // Follows the INSERT, because charging updates the new row.
        charge(session, "Player", playerId, fields.size());
        admit(session, playerId);
    } else if (!hasAccess(session, playerId) || !find(session.edition, playerId)) {
        refuseForeignPlayer();
    }
}

void Accounts::save(const Session& session, const std::string& playerId, const Json& record) {
    // Leaves the fields of an existing player alone, so the UPDATE below is still needed. For a
    // new player it repeats the same text, and the second charge finds the size unchanged.
    claim(session, playerId, record);
    const std::string fields = ownFields(record, PLAYER_FIELDS).dump();
    _storage->run("UPDATE Player SET fields = ? WHERE id = ?", {fields, playerId});
    charge(session, "Player", playerId, fields.size());
}

void Accounts::setLogin(const std::string& playerId, const char* authType, const std::string& authId) {
    // The condition tests and sets in one step: a login can be given to a guest once, and
    // repeating even the same one is a conflict. An unknown id also changes no row and gets the
    // same answer.
    if (_storage->run("UPDATE Player SET authType = ?, authId = ? WHERE id = ? AND authType = 'guest'",
                      {authType, authId, playerId}) == 0)
        throw Refusal(Status::Conflict, "This player has another login already");
}

void Accounts::admit(const Session& session, const std::string& playerId) {
    // Admitting a player twice is harmless, and access to earlier players stays. The Session row
    // below is replaced instead, as one player is current at a time.
    _storage->run("INSERT OR IGNORE INTO Access VALUES (?, ?)", {session.hash, playerId});
    _storage->run("REPLACE INTO Session VALUES (?, ?)", {session.hash, playerId});
}

Json Accounts::view(const Session& session, const Row& player) {
    const std::string id = player["id"].asText();
    Json record = Json::parse(player["fields"].asText());
    // The login is added for a session with access; a guest's authId shows as null. Others get a
    // record rebuilt from name and avatar, so coins and the rest stay behind.
    if (hasAccess(session, id)) {
        const auto authId = player["authId"].asOptionalText();
        record["authType"] = player["authType"].asText();
        record["authId"] = authId ? Json(*authId) : Json();
    } else {
        record = {{"name", record.value("name", Json())},
                  {"avatarConfig", record.value("avatarConfig", Json::array())}};
    }
    // Set after both branches, since the second replaces the whole record.
    record["id"] = id;
    record["ownerId"] = id;
    return record;
}

} // namespace server
