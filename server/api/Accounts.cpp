#include "server/api/Accounts.h"

#include "server/api/Conventions.h"
#include "server/data/Secrets.h"

namespace server {

namespace {

using enum fields::Type;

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

[[noreturn]] void refuseForeignPlayer() {
    throw Refusal(Status::Forbidden, "That player belongs to someone else");
}

} // namespace

Session Session::of(const Request& request) {
    return {editionOf(request).code, sha256(bearerToken(request))};
}

std::optional<Row> Accounts::find(std::string_view edition, const std::string& playerId) {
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
    if (caller != playerId && areOpponents(caller, playerId))
        return caller;
    if (!find(session.edition, playerId))
        throw Refusal(Status::NotFound, "No such player");
    throw Refusal(Status::Forbidden, "Only an opponent of the player may say so");
}

std::string Accounts::nameOf(std::string_view edition, const std::string& playerId) {
    const auto player = find(edition, playerId);
    const Json fields = player ? Json::parse((*player)["fields"].asText()) : Json::object();
    const Json name = fields.value("name", Json());
    return name.is_string() ? name.get<std::string>() : "";
}

bool Accounts::areOpponents(const std::string& playerId, const std::string& otherId) {
    return _storage
        ->first("SELECT 1 FROM Challenge WHERE fields IS NOT NULL AND"
                " ((creatorId = ?1 AND opponentId = ?2) OR (creatorId = ?2 AND opponentId = ?1))",
                {playerId, otherId})
        .has_value();
}

void Accounts::claim(const Session& session, const std::string& playerId, const Json& record) {
    if (_storage->run("INSERT OR IGNORE INTO Player(id, edition, fields) VALUES (?, ?, ?)",
                      {checkedRecordId(playerId), session.edition, ownFields(record, PLAYER_FIELDS).dump()}) > 0)
        admit(session, playerId);
    else if (!hasAccess(session, playerId) || !find(session.edition, playerId))
        refuseForeignPlayer();
}

void Accounts::save(const Session& session, const std::string& playerId, const Json& record) {
    claim(session, playerId, record);
    _storage->run("UPDATE Player SET fields = ? WHERE id = ?", {ownFields(record, PLAYER_FIELDS).dump(), playerId});
}

void Accounts::setLogin(const std::string& playerId, const char* authType, const std::string& authId) {
    if (_storage->run("UPDATE Player SET authType = ?, authId = ? WHERE id = ? AND authType = 'guest'",
                      {authType, authId, playerId}) == 0)
        throw Refusal(Status::Conflict, "This player has another login already");
}

void Accounts::admit(const Session& session, const std::string& playerId) {
    _storage->run("INSERT OR IGNORE INTO Access VALUES (?, ?)", {session.hash, playerId});
    _storage->run("REPLACE INTO Session VALUES (?, ?)", {session.hash, playerId});
}

Json Accounts::view(const Session& session, const Row& player) {
    const std::string id = player["id"].asText();
    Json record = Json::parse(player["fields"].asText());
    if (hasAccess(session, id)) {
        const auto authId = player["authId"].asOptionalText();
        record["authType"] = player["authType"].asText();
        record["authId"] = authId ? Json(*authId) : Json();
    } else {
        record = {{"name", record.value("name", Json())},
                  {"avatarConfig", record.value("avatarConfig", Json::array())}};
    }
    record["id"] = id;
    record["ownerId"] = id;
    return record;
}

} // namespace server
