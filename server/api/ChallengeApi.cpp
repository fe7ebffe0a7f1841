/*
 * Keeps each challenge as one row: the game's own data as JSON in the fields column, and the id,
 * players, owner, last writer and deletion in columns beside it. A PUT is gathered into a Save and
 * goes to create or overwrite, which call write once they accept it as the new state; the reply is
 * then read back from the row. Who is asking comes from the accounts, not from the record.
 * Destroying a challenge empties its fields but keeps the row, so code that parses the fields must
 * rule that case out first.
 */
#include "server/api/ChallengeApi.h"

#include "server/api/Conventions.h"

namespace server {

namespace {

using enum fields::Type;

// "deleted" stands among these because Save reads it from the checked fields. The ownerId does
// not, since ownFields removes it before the check.
constexpr fields::Field CHALLENGE_FIELDS[] = {
    {"questions", IntegerList},
    {"helpId", Integer},
    {"answers", IntegerList},
    {"answersForLastTime", IntegerList},
    {"numRounds", Integer},
    {"weeklyScore", Text},
    {"score", Text},
    {"week", Integer},
    {"message", Text},
    {"player", Text},
    {"deleted", Boolean},
    {"numStarts", Integer},
    {"numStartsLastTime", Integer},
};

bool takesPart(const Row& challenge, const std::string& playerId) {
    return challenge["creatorId"] == playerId || challenge["opponentId"] == playerId;
}

// The emptied row keeps its id taken: a later save finds it and is refused, so a destroyed
// challenge cannot come back.
bool isDestroyed(const Row& challenge) {
    return challenge["fields"].isNull();
}

// The columns win over the JSON. A late deletion sets only the deleted column, so the flag inside
// the fields may be out of date. The row must not be a destroyed one, which has no text to parse.
Json toJson(const Row& challenge) {
    Json record = Json::parse(challenge["fields"].asText());
    record["id"] = challenge["id"].asText();
    record["ownerId"] = challenge["ownerId"].asText();
    record["deleted"] = challenge["deleted"].asBool();
    return record;
}

[[noreturn]] void refuseNonHolder() {
    throw Refusal(Status::Forbidden, "The challenge is not yours to change");
}

} // namespace

// One PUT after its checks. The writer is the acting player, and naming another owner gives the
// turn away.
struct ChallengeApi::Save {
    Session session;
    std::string id;
    std::string writerId;
    std::string ownerId;
    Json fields;

    bool handsOver() const { return ownerId != writerId; }
    bool marksDeleted() const { return fields.value("deleted", false); }
};

void ChallengeApi::addRoutes(Router& router) {
    router.add("GET", "/backend/{edition}/challenges", this, &ChallengeApi::listOwned);
    router.add("PUT", "/backend/{edition}/challenges/{id}", this, &ChallengeApi::save);
    router.add("GET", "/backend/{edition}/challenges/{id}", this, &ChallengeApi::load);
    router.add("DELETE", "/backend/{edition}/challenges/{id}", this, &ChallengeApi::destroy);
}

Response ChallengeApi::save(const Request& request) {
    const Session session = Session::of(request);
    const std::string playerId = _accounts.actingPlayer(session, request);
    const Json record = request.jsonObject();
    // Without an ownerId in the body the turn stays with the writer. It is read from the body
    // itself because ownFields strips it.
    const Save save{.session = session,
                    .id = checkedRecordId(request.capture("id")),
                    .writerId = playerId,
                    .ownerId = fields::has(record, "ownerId")
                                   ? fields::required(record, {"ownerId", Text}).get<std::string>()
                                   : playerId,
                    .fields = ownFields(record, CHALLENGE_FIELDS)};
    if (const auto stored = find(save.id))
        overwrite(*stored, save);
    else
        create(save);
    // Read back, not echoed, because the row may differ from what was sent: a late deletion keeps
    // the stored fields.
    return Response::json(toJson(find(save.id).value()));
}

void ChallengeApi::create(const Save& save) {
    if (save.marksDeleted())
        throw Refusal(Status::NotFound, "No such challenge");
    // The row has to exist before write, which only updates. The creator is set here and by no
    // later step.
    _storage->run("INSERT INTO Challenge(id, creatorId) VALUES (?, ?)", {save.id, save.writerId});
    write(save);
}

void ChallengeApi::overwrite(const Row& stored, const Save& save) {
    // This comes before the parse below, which needs fields that are not NULL.
    if (!takesPart(stored, save.writerId) || isDestroyed(stored))
        refuseNonHolder();
    const Json storedFields = Json::parse(stored["fields"].asText());
    // A repeated save succeeds without a write. After A hands over to B, A no longer owns the
    // challenge, so A's retry would otherwise be refused; nor does the retry mark the hand-over as
    // unannounced again.
    if (stored["writerId"] == save.writerId && stored["ownerId"] == save.ownerId && storedFields == save.fields)
        return;

    // A save that waited in a queue may arrive after the opponent has handed the challenge back.
    const bool isStale = save.fields.value("numRounds", 0) < storedFields.value("numRounds", 0);
    // With 3 rounds stored, a save with 2 is stale, while one with 3 or more is not. A missing
    // count is taken as 0.
    if (stored["ownerId"] == save.writerId && !isStale) {
        if (save.handsOver() && !stored["opponentId"].isNull() && !takesPart(stored, save.ownerId))
            throw Refusal(Status::Forbidden, "A challenge passes only between its two players");
        write(save);
    } else if (save.marksDeleted()) {
        // A deletion from the player without the turn, or from a stale save, still counts, but
        // leaves owner, writer and fields as they were.
        _storage->run("UPDATE Challenge SET deleted = 1 WHERE id = ?", {save.id});
    } else {
        refuseNonHolder();
    }
}

void ChallengeApi::write(const Save& save) {
    if (save.handsOver()) {
        if (!_accounts.find(save.session.edition, save.ownerId))
            throw Refusal(Status::Unprocessable, "The opponent is not known on this server");
        // The first hand-over fixes the opponent. When A passes to B, B is entered; when B passes
        // back to A, the column is no longer NULL and stays B.
        _storage->run("UPDATE Challenge SET opponentId = ? WHERE id = ? AND opponentId IS NULL",
                      {save.ownerId, save.id});
        // The sender says so too, but only if it hears our reply.
        _roster.setWaitingChallenges(save.ownerId, true);
    }
    const std::string fields = save.fields.dump();
    // A hand-over may be announced once, by the notification that the game sends after the save.
    _storage->run(
        "UPDATE Challenge SET ownerId = ?, writerId = ?, fields = ?, deleted = deleted OR ?, updatedAt = ?,"
        " unannounced = ? WHERE id = ?",
        {save.ownerId, save.writerId, fields, save.marksDeleted(), _storage.now(), save.handsOver(), save.id});
    _accounts.charge(save.session, "Challenge", save.id, fields.size());
}

Response ChallengeApi::load(const Request& request) {
    const std::string playerId = _accounts.actingPlayer(Session::of(request), request);
    const auto challenge = find(request.capture("id"));
    // Both players may read the challenge, whoever has the turn, and a destroyed one looks the
    // same as one that never existed.
    if (!challenge || isDestroyed(*challenge))
        throw Refusal(Status::NotFound, "No such challenge");
    if (!takesPart(*challenge, playerId))
        throw Refusal(Status::Forbidden, "The challenge is between two other players");
    return Response::json(toJson(*challenge));
}

Response ChallengeApi::listOwned(const Request& request) {
    const std::string playerId = _accounts.actingPlayer(Session::of(request), request);
    Json records = Json::array();
    for (const Row& challenge : _storage->all("SELECT * FROM Challenge WHERE ownerId = ? AND fields IS NOT NULL"
                                              " ORDER BY deleted, updatedAt DESC, rowid DESC LIMIT ?",
                                              {playerId, queryLimit(request)}))
        records.push_back(toJson(challenge));
    return Response::json({{"records", std::move(records)}});
}

Response ChallengeApi::destroy(const Request& request) {
    const std::string playerId = _accounts.actingPlayer(Session::of(request), request);
    const auto challenge = find(request.capture("id"));
    // Destroying an unknown or already destroyed challenge succeeds, so the call can be repeated.
    // Otherwise only the present owner may do it.
    if (challenge && !isDestroyed(*challenge)) {
        if ((*challenge)["ownerId"] != playerId)
            refuseNonHolder();
        _storage->run("UPDATE Challenge SET fields = NULL, size = 0 WHERE id = ?", {request.capture("id")});
    }
    return Response::done();
}

std::optional<Row> ChallengeApi::find(const std::string& id) {
    return _storage->first("SELECT * FROM Challenge WHERE id = ?", {id});
}

} // namespace server
