/*
 * Runs a real server in the test's process and talks to it over HTTP. The constructor writes the
 * catalogue, starts the server on a data folder of its own and keeps the port it got, so that
 * callers, which hold a copy of the URL, still work after `restart()`. Requests pass through
 * `Caller::send`, while `moderate` and `dumpDatabase` open the data folder directly beside the
 * server.
 */
#include "tests/server/ServerTest.h"

#include "engine/runtime/Files.h"
#include "server/data/Secrets.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace server::test {

namespace {

namespace fs = std::filesystem;

std::string lowerCase(std::string text) {
    // The parameter is an unsigned char because `std::tolower` is undefined for the negative
    // values that a plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

Reply Caller::send(const std::string& method, const std::string& path, const std::string& body) const {
    httplib::Client client(url);
    // The path goes out as the test wrote it, so a test has to escape special characters itself.
    client.set_url_encode(false);
    client.set_read_timeout(std::chrono::minutes(1));
    httplib::Request request;
    request.method = method;
    request.path = prefix + path;
    request.headers.insert(headers.begin(), headers.end());
    request.body = body;
    const httplib::Result result = client.send(request);
    // Without an HTTP response the status stays -1 and the body is empty, so a status check fails
    // plainly while `json()` would throw.
    if (!result)
        return {};
    Reply reply{result->status, result->body};
    for (const auto& [name, value] : result->headers)
        reply.headers.emplace(lowerCase(name), value);
    return reply;
}

std::string Reply::header(std::string name) const {
    const auto found = headers.find(lowerCase(std::move(name)));
    return found == headers.end() ? "" : found->second;
}

ServerTest::ServerTest() : folder(fs::temp_directory_path() / ("quorvane-server-" + randomText(12))) {
    for (const int id : {7, 8})
        catalogue["packs"].push_back(
            {{"id", id}, {"codename", "Pack"}, {"name", "Balíček"}, {"description", "Popis"}, {"price", 300}});
    // Pack 7 holds questions 1 and 2, and pack 8 holds 2 and 3, so question 2 is shared.
    catalogue["questions"] = {question(1, "Která řeka protéká Českými Budějovicemi?", "Vltava", {7}),
                              question(2, "Kolik nohou má pavouk?", "Osm", {7, 8}),
                              question(3, "Ve které zemi leží město Łódź?", "V Polsku", {8})};
    options.dataDir = folder / "server";
    options.catalogueDir = folder / "catalogue";
    // The server reads the test's clock through this pointer for as long as it runs, which is why
    // `now` is atomic.
    options.clock = [this] { return now.load(); };
    writeCatalogue();
    companion.emplace(options);
    // Takes the digits after the URL's last colon, so an ending of ":40123" gives 40123. It must
    // follow the first start, since the port isn't known before.
    options.port = std::stoi(companion->url().substr(companion->url().rfind(':') + 1));
}

ServerTest::~ServerTest() {
    // The server has to stop before its folder is removed. Left to the members' own destruction,
    // it would still be running at that point.
    companion.reset();
    fs::remove_all(folder);
}

void ServerTest::restart() {
    companion.reset();
    companion.emplace(options);
}

// Changes to `catalogue` reach the disk only through this call.
void ServerTest::writeCatalogue() {
    engine::writeFileAtomically(options.catalogueDir / "cz.json", catalogue.dump());
}

void ServerTest::moderate(const std::function<void(Moderation&)>& decision) {
    Storage storage(options.dataDir, options.clock);
    Moderation moderation(storage);
    // All that the decision does is one transaction on a second connection, with the test's clock.
    storage.transact([&] { decision(moderation); });
}

Caller ServerTest::game() const {
    return {companion->url(), "/api/cz", {{"X-Api-Token", DEFAULT_API_TOKEN}}};
}

Caller ServerTest::game(const Device& device) const {
    Caller caller = game();
    caller.headers["Authorization"] = device.headers.at("Authorization");
    caller.headers["X-Player-Id"] = device.playerId;
    return caller;
}

Caller ServerTest::bearer(const std::string& prefix, const std::string& token) const {
    return {companion->url(), prefix, {{"Authorization", "Bearer " + token}}};
}

// The token and the id both derive from the name, so installing the same name twice gives the same
// player and session. Failures use EXPECT because ASSERT can't be used in a function that returns
// a value.
Device ServerTest::install(const std::string& name) const {
    Device device{bearer("/backend/cz", padded(name + "Session")), padded(name)};
    device.headers["X-Player-Id"] = device.playerId;
    const Json player{{"id", device.playerId}, {"name", name}, {"coins", 100}, {"avatarConfig", {1, 2}}};
    EXPECT_EQ(device.post("/players", player).status, 200);
    return device;
}

Device ServerTest::logInByKey(const std::string& name, const std::string& socialId) const {
    Device device = install(name + "Device");
    const Json login{{"key", socialId},
                     {"socialToken", padded(name + "Social")},
                     {"newPlayer", {{"id", padded(name + "Key")}, {"coins", 100}}}};
    const Reply reply = device.post("/login/key", login);
    EXPECT_EQ(reply.status, 200);
    // The id comes from the reply, not from `newPlayer`, because the social account may already
    // have a player. The header must change with it, or later calls would still name the guest.
    device.playerId = reply.json().value("id", "");
    device.headers["X-Player-Id"] = device.playerId;
    return device;
}

std::string ServerTest::padded(std::string name) {
    // "Ann" becomes "Ann" and 29 zeros. A name of more than 32 characters is cut, so two long
    // names with the same beginning would collide.
    name.resize(32, '0');
    return name;
}

Json ServerTest::question(int id, const std::string& text, const std::string& answer, std::vector<int> packs) {
    return {
        {"id", id},      {"text", text}, {"answers", {answer, "B", "C", "D"}}, {"level", 0}, {"additionalInfo", "Tip"},
        {"packs", packs}};
}

Json ServerTest::submission(const std::string& playerId, const std::string& text) {
    return {{"text", text},       {"correctAnswer", "Ano"}, {"answer2", "Ne"}, {"answer3", "Snad"},
            {"answer4", "Těžko"}, {"playerId", playerId},   {"languageId", 1}};
}

std::string ServerTest::dumpDatabase() const {
    engine::sql::Database database(options.dataDir / Storage::FILE_NAME);
    std::string dump;
    for (const auto& [table, columns] : database.schema()) {
        for (const Row& row : database.all("SELECT * FROM " + table)) {
            dump += "\n" + table;
            for (const std::string& column : columns)
                dump += " " + row[column].asText();
        }
    }
    return dump;
}

Json pluck(const Json& list, const std::string& key) {
    // Starting from an explicit array makes an empty list give `[]` and not null. An item without
    // the key throws.
    Json values = Json::array();
    for (const Json& item : list)
        values.push_back(item.at(key));
    return values;
}

} // namespace server::test
