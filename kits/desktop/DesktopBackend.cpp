/*
 * Turns operations on records into messages for the channel, and the replies into filled records
 * or failures. What needs an answer goes through request, while saveQueued, destroyQueued and log
 * only add to the channel's queue. initialise has to come first: until then the operations that
 * need the channel throw, except log, which does nothing. A login replaces the current player,
 * whose id the channel attaches to the requests that follow.
 */
#include "kits/desktop/DesktopBackend.h"

using nlohmann::json;

namespace kits {
namespace {

std::string collectionPath(const Record& record) {
    if (record.type() == "Player")
        return "/players";
    if (record.type() == "Challenge")
        return "/challenges";
    throw std::invalid_argument("The backend has no records of the type " + std::string(record.type()));
}

// The id is passed separately because loadInto asks for an id that the record to be filled need
// not have yet.
std::string recordPath(const Record& record, const std::string& id) {
    return collectionPath(record) + "/" + engine::http::percentEncode(id);
}

// Understands a single comparison with a single value: "week == ?" with the value "12" gives the
// variables limit and week=12, the name being what is left without the last five characters. An
// empty condition gives the limit alone, and any other throws before something is sent.
engine::http::Fields queryVariables(const Query& query) {
    constexpr std::string_view EQUALS_VALUE = " == ?";
    engine::http::Fields variables{{"limit", std::to_string(query.limit)}};
    if (query.condition.ends_with(EQUALS_VALUE) && query.values.size() == 1)
        variables.emplace_back(query.condition.substr(0, query.condition.size() - EQUALS_VALUE.size()),
                               query.values[0]);
    else if (!query.condition.empty())
        throw std::invalid_argument("The backend cannot answer the query " + query.condition);
    return variables;
}

} // namespace

void DesktopBackend::initialise(BackendSetup setup) {
    if (_channel)
        throw std::logic_error("The backend client is initialised already");
    _players.emplace(setup.makePlayer);
    // Made last, because it keeps a reference to the player file and because its presence marks
    // the backend as initialised. If making either of them throws, initialise can be called again.
    _channel.emplace(_serverAddress, setup, *_players);
}

const std::shared_ptr<PlayerRecord>& DesktopBackend::currentPlayer() const {
    requireInitialised();
    return _players->player();
}

void DesktopBackend::save(Record& record, Done done, Failed failed) {
    request(
        saveMessage(record), [done](const json&) { done(); }, std::move(failed));
}

void DesktopBackend::saveQueued(Record& record) {
    // A statement of its own, so that the check in saveMessage comes before _channel is used.
    Message message = saveMessage(record);
    _channel->enqueue(std::move(message));
}

void DesktopBackend::destroyQueued(const Record& record) {
    requireInitialised();
    // A record without an id was never saved, so there is nothing to delete.
    if (!record.id.empty())
        _channel->enqueue({"DELETE", recordPath(record, record.id)});
}

void DesktopBackend::refresh(Done done, Failed failed) {
    loadInto(currentPlayer(), currentPlayer()->id, std::move(done), std::move(failed));
}

void DesktopBackend::loginWithKey(const std::string& key, Done done, Failed failed) {
    // Checked here as well as in request, since the body already needs _players.
    requireInitialised();
    const json body = {{"key", key},
                       {"socialToken", installationToken(Service::Social)},
                       {"newPlayer", _players->makeGuest()->toJson()}};
    login({"POST", "/login/key", body}, std::move(done), std::move(failed));
}

void DesktopBackend::loginWithEmail(const std::string& address, Done done, Failed failed) {
    login({"POST", "/login/email", {{"address", address}}}, std::move(done), std::move(failed));
}

engine::http::Fields DesktopBackend::credentials(const std::string& playerId) {
    // The same pair that the channel sends with every backend request.
    return {{"Authorization", "Bearer " + installationToken(Service::Backend)}, {"X-Player-Id", playerId}};
}

void DesktopBackend::loadInto(std::shared_ptr<Record> record, const std::string& id, Done done, Failed failed) {
    // Holds the record by shared pointer, so it lives until the reply even if the caller lets go
    // of it.
    const auto fill = [record, done](const json& stored) {
        record->setFromJson(stored);
        done();
    };
    request({"GET", recordPath(*record, id)}, fill, std::move(failed));
}

void DesktopBackend::find(RecordFactory makeRecord, const Query& query, Found<Record> done, Failed failed) {
    const auto collect = [makeRecord, done](const json& reply) {
        std::vector<std::shared_ptr<Record>> records;
        // A reply entry that is not an object becomes a null pointer instead of being skipped, so
        // the results keep the order and number of the reply: [{...}, null] gives two, the second
        // null. Whoever receives them must check.
        for (const json& stored : member<json::array_t>(reply, "records"))
            if (const auto& record = records.emplace_back(stored.is_object() ? makeRecord() : nullptr))
                record->setFromJson(stored);
        done(records);
    };
    // This record is made only to ask for its type, which gives the path.
    request({"GET", engine::http::withQuery(collectionPath(*makeRecord()), queryVariables(query))}, collect,
            std::move(failed));
}

void DesktopBackend::log(std::string_view kind, const std::string& text, const LogProperties& properties) {
    if (!_channel)
        return;
    json entry = {{"kind", kind}, {"text", text}};
    // The "properties" member comes into being with the first property, so an entry without any
    // does not have it.
    for (const auto& [name, value] : properties)
        entry["properties"][name] = std::visit([](const auto& content) { return json(content); }, value);
    _channel->enqueueLogEntry(std::move(entry));
}

void DesktopBackend::requireInitialised() const {
    if (!_channel)
        throw std::logic_error("The backend client is not initialised");
}

DesktopBackend::Message DesktopBackend::saveMessage(Record& record) {
    requireInitialised();
    // The new id is put into the record itself, so saving it again goes to the same path. Both ids
    // must be set before toJson copies them. An owner that is already there is kept.
    if (record.id.empty())
        record.id = newRecordId();
    if (record.ownerId.empty())
        record.ownerId = currentPlayer()->id;
    _players->flush(); // After a crash the device must not be behind the server.
    return {"PUT", recordPath(record, record.id), record.toJson()};
}

void DesktopBackend::login(Message message, Done done, Failed failed) {
    const auto makeCurrent = [this, done, failed](const json& player) {
        // Without this check a reply that has no player in it would replace the current one.
        if (member<std::string>(player, "id").empty())
            return failed({"The server's reply names no player"});
        // Comes before done, so that the callback already finds the new player.
        _players->replace(player);
        done();
    };
    request(std::move(message), makeCurrent, failed);
}

void DesktopBackend::request(Message message, std::function<void(const json&)> succeeded, Failed failed) {
    requireInitialised();
    const auto report = [succeeded = std::move(succeeded), failed](const ServerReply& reply) {
        // Whether there is an error decides, not the status. The body of a failed reply is still
        // read for its mailSent flag.
        if (reply.error)
            failed({*reply.error, reply.status, member<bool>(reply.body, "mailSent")});
        else
            succeeded(reply.body);
    };
    _channel->send(std::move(message), {*this, report});
}

} // namespace kits
