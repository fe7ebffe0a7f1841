/*
 * Takes in, saves, loads and finds player records for an installation, and keeps its log. Each
 * handler starts from the request's Session, whose edition or hash then narrows what it reads and
 * writes. Records are sent only through Accounts::view(), which gets the session along with the
 * row. Log entries go straight into the Log table, which is trimmed after each batch.
 */
#include "server/api/RecordApi.h"

#include "engine/runtime/Unicode.h"
#include "server/api/Conventions.h"

#include <algorithm>

namespace server {

namespace {

constexpr std::array<std::string_view, 4> LOG_KINDS{"info", "warning", "error", "event"};
// The refusal in log() spells this number out, so change both together.
constexpr std::size_t MAX_LOG_BATCH = 100;
constexpr std::size_t MAX_LOG_ENTRY_BYTES = 16 * 1024;
// A longer header is cut, not refused: of 80 bytes the first 64 are stored.
constexpr std::size_t MAX_LOGGED_HEADER_BYTES = 64;
/// The newest entries of each installation are kept, and of all together; so that one installation cannot push out
/// the others' entries, it keeps far fewer than all together.
constexpr int KEPT_LOG_ENTRIES = 20'000;
constexpr int KEPT_LOG_ENTRIES_PER_INSTALLATION = 1'000;

} // namespace

void RecordApi::addRoutes(Router& router) {
    router.add("POST", "/backend/{edition}/players", this, &RecordApi::introduce);
    router.add("GET", "/backend/{edition}/players", this, &RecordApi::search);
    router.add("PUT", "/backend/{edition}/players/{id}", this, &RecordApi::save);
    router.add("GET", "/backend/{edition}/players/{id}", this, &RecordApi::load);
    router.add("POST", "/backend/{edition}/logs", this, &RecordApi::log);
}

Response RecordApi::introduce(const Request& request) {
    const Session session = Session::of(request);
    const Json record = request.jsonObject();
    const std::string playerId = fields::required(record, {"id", fields::Type::Text});
    // The order matters: if claim() or admit() throws, the push token below is never tied to the
    // player.
    _accounts.claim(session, playerId, record);
    _accounts.admit(session, playerId);
    if (const std::string pushToken = request.header("x-push-token"); !pushToken.empty())
        _roster.registerDevice(pushToken, playerId);
    return Response::done();
}

Response RecordApi::save(const Request& request) {
    const Session session = Session::of(request);
    _accounts.save(session, request.capture("id"), request.jsonObject());
    // The record is read back, so the answer shows what was stored and not what was sent. value()
    // throws on an empty result, so this relies on save() leaving a row under that id.
    return Response::json(_accounts.view(session, _accounts.find(session.edition, request.capture("id")).value()));
}

Response RecordApi::load(const Request& request) {
    const Session session = Session::of(request);
    const auto player = _accounts.find(session.edition, request.capture("id"));
    if (!player)
        throw Refusal(Status::NotFound, "No such player");
    // Notes the player named as asking, not the one being loaded, and only once the record was
    // found.
    _opponentDraw.noteSearcher(request.header("x-player-id"));
    return Response::json(_accounts.view(session, *player));
}

Response RecordApi::search(const Request& request) {
    const Session session = Session::of(request);
    const auto authId = request.variable("authId");
    if (!authId)
        throw Refusal(Status::BadRequest, "\"authId\" must be given");

    Json records = Json::array();
    // The id is put in lower case first, so "ABC" and "abc" run the same query. No match gives an
    // empty list, not an error.
    for (const Row& player : _storage->all("SELECT * FROM Player WHERE edition = ? AND authId = ? LIMIT ?",
                                           {session.edition, engine::unicode::toLower(*authId), queryLimit(request)}))
        records.push_back(_accounts.view(session, player));
    return Response::json({{"records", std::move(records)}});
}

Response RecordApi::log(const Request& request) {
    const Session session = Session::of(request);
    // A missing "entries" becomes a null value, which is no array and so is refused below.
    const Json entries = request.jsonObject().value("entries", Json());
    if (!entries.is_array() || entries.size() > MAX_LOG_BATCH)
        throw Refusal(Status::BadRequest, "\"entries\" must be a list of at most 100");

    // Entries are still logged when the installation has no access to the named player, but with a
    // null player, so that nobody's log gets lines from a stranger.
    std::optional<std::string> playerId = request.header("x-player-id");
    if (!_accounts.hasAccess(session, *playerId))
        playerId.reset();
    const std::string appVersion = request.header("x-app-version").substr(0, MAX_LOGGED_HEADER_BYTES);
    for (const Json& entry : entries) {
        const std::string kind = fields::required(entry, {"kind", fields::Type::Text});
        const std::string text = fields::required(entry, {"text", fields::Type::Text});
        if (std::ranges::count(LOG_KINDS, kind) == 0)
            throw Refusal(Status::BadRequest, "Unknown kind of log entry");
        // Measures the entry as a whole, its properties included, when written out again as
        // compact JSON.
        if (entry.dump().size() > MAX_LOG_ENTRY_BYTES)
            throw Refusal(Status::TooLarge, "A log entry is too large");
        // Without "properties" the text "null" is stored, which is how an empty Json value is
        // written out.
        _storage->run(
            "INSERT INTO Log(loggedAt, playerId, appVersion, kind, text, properties, sessionHash)"
            " VALUES (?, ?, ?, ?, ?, ?, ?)",
            {_storage.now(), playerId, appVersion, kind, text, entry.value("properties", Json()).dump(), session.hash});
    }
    // The subquery skips the newest 1,000 entries and yields the id of the next, which is deleted
    // with all older ones of this installation. With ids 1 to 1,003 it yields 3, so 4 to 1,003
    // stay. With 1,000 entries or fewer it yields NULL, and comparing with NULL deletes nothing.
    _storage->run("DELETE FROM Log WHERE sessionHash = ?1 AND id <= (SELECT id FROM Log WHERE sessionHash = ?1"
                  " ORDER BY id DESC LIMIT 1 OFFSET ?2)",
                  {session.hash, KEPT_LOG_ENTRIES_PER_INSTALLATION});
    // The same cut over all installations; twenty of them with a full share reach it.
    _storage->run("DELETE FROM Log WHERE id <= (SELECT id FROM Log ORDER BY id DESC LIMIT 1 OFFSET ?)",
                  {KEPT_LOG_ENTRIES});
    return Response::done();
}

} // namespace server
