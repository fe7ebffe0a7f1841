/*
 * Sends requests that are malformed, too large or not permitted and checks that each gets its
 * status and a JSON error and leaves the database as it was. Most of them are rows of one table,
 * run between two dumps of the database, so all valid records they refer to must be stored before
 * the first dump. The other tests cover the time a large body takes, limits counted in characters,
 * the optional game key, and the messages of a server that cannot start.
 */
#include "engine/runtime/Files.h"
#include "tests/server/ServerTest.h"

namespace server::test {

using BadInputTest = ServerTest;

namespace {

// The object is taken by value, so the valid body it is derived from stays valid for the next
// case. An empty {} works too, as setting a key turns it into an object.
std::string with(Json object, const char* key, Json value) {
    object[key] = std::move(value);
    return object.dump();
}

// Matches a callable, not a value: the matcher calls it and looks for the text in the message of
// the std::runtime_error it throws.
auto failsWith(const std::string& text) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
}

} // namespace

TEST_F(BadInputTest, IsRefusedWithAJsonErrorAndChangesNothing) {
    const Caller api = game();
    const Caller wrongToken{api.url, api.prefix, {{"X-Api-Token", "guess"}}};
    const Caller compressed{api.url, api.prefix, {{"Content-Encoding", "gzip"}}};
    // Without a prefix the paths of its cases start at the server's root, which reaches addresses
    // outside the game's API.
    const Caller nobody{api.url, ""};
    // 100 values of 1,000 characters come to 100,000 bytes of headers, while the body itself is
    // valid.
    Caller endlessHeaders = api;
    for (int i = 0; i < 100; ++i)
        endlessHeaders.headers["X-Padding-" + std::to_string(i)] = std::string(1000, 'x');
    const Caller stranger = bearer("", padded("Stranger"));
    const Device ann = install("Ann");
    const Caller annApi = game(ann);
    const std::string self = "/players/" + ann.playerId;
    const std::string duel = "/challenges/" + padded("Duel");
    const Json valid = submission(ann.playerId, "Otázka?");
    const Json flag{{"text", "Překlep"}, {"questionId", 1}, {"playerId", ann.playerId}, {"type", 1}};
    const Json ownVote{{"type", "spam"}, {"playerId", ann.playerId}};
    // Stored before the dump, so that the vote on submission 1 meets an existing one and only its
    // type "great" is wrong.
    annApi.post("/submittedQuestions", valid);

    // The callers are held by reference and must outlive the table. Some values sit right at an
    // edge: 4'294'967'297 is 2^32 + 1 and would become the existing question 1 if cut to 32 bits,
    // and 26 letters are one more than an answer may have. The 100,000 nested arrays would exhaust
    // the stack of a reader that recurses without a limit. The line break and the comma in the
    // addresses would add a header or a second recipient to a mail.
    const struct {
        const Caller& caller;
        std::string method, path, body;
        int status;
    } cases[] = {
        {wrongToken, "POST", "/submittedQuestions", valid.dump(), 401},
        {compressed, "POST", "/submittedQuestions", "", 415},
        {endlessHeaders, "POST", "/submittedQuestions", valid.dump(), 400},
        {nobody, "GET", "/", "", 404},
        {nobody, "GET", "/api/en/packs", "", 404},
        {nobody, "GET", "/ads/..%2F..%2Fserver%2Fserver.db", "", 404},
        {nobody, "GET", "/backend/cz" + self, "", 401},
        {stranger, "GET", "/backend/cz/challenges", "", 401},
        {stranger, "GET", "/social/me/friends", "", 401},
        {api, "PUT", "/packs", "{}", 405},
        {api, "PATCH", "/packs", "{}", 405},
        {api, "GET", "/questions?packId=7&since=1%20OR%201", "", 400},
        {api, "GET", "/questions", "", 400},
        {api, "POST", "/submittedQuestions", "{\"text\":", 400},
        {api, "POST", "/submittedQuestions", "[]", 400},
        {api, "POST", "/submittedQuestions", "{\"text\":\"\xFF\"}", 400},
        {api, "POST", "/submittedQuestions", std::string(2 << 20, ' '), 413},
        {annApi, "POST", "/submittedQuestions", with(valid, "text", nullptr), 400},
        {annApi, "POST", "/submittedQuestions", with(valid, "answer4", std::string(26, 'x')), 400},
        {annApi, "POST", "/submittedQuestions", with(valid, "languageId", "1"), 400},
        {annApi, "POST", "/submittedQuestions/eval/1", with(ownVote, "type", "great"), 400},
        {annApi, "POST", "/submittedQuestions/eval/99", ownVote.dump(), 404},
        {annApi, "POST", "/submittedQuestions/close/first", "", 400},
        {annApi, "POST", "/flaggedQuestions/close/99", "", 404},
        {annApi, "POST", "/flaggedQuestions", with(flag, "questionId", 99), 404},
        {annApi, "POST", "/flaggedQuestions", with(flag, "questionId", 4'294'967'297), 400},
        {annApi, "POST", "/flaggedQuestions", with(flag, "type", 3), 400},
        {api, "POST", "/questions/usage/", R"([{"id": 1, "r": 1}, 7])", 400},
        {api, "POST", "/questions/usage/", Json(10'001, {{"id", 1}, {"r", 1}}).dump(), 413},
        {api, "POST", "/questions/batch", R"({"ids": [1, "2"]})", 400},
        {annApi, "POST", "/players", R"({"playerId": "ann", "facebookId": "1", "waitingChallenges": 1})", 400},
        {annApi, "POST", "/players/notify", R"({"playerId": "nobody", "newGame": true})", 404},
        {ann, "PUT", self, R"({"coins": "many"})", 400},
        {ann, "PUT", self, R"({"packs": [7.5]})", 400},
        {ann, "PUT", self, with({}, "name", std::string(40'000, 'x')), 413},
        {ann, "PUT", self, "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}", 400},
        {ann, "PUT", "/players/short", "{}", 400},
        {ann, "GET", "/players/" + padded("Nobody"), "", 404},
        {ann, "PUT", duel, with({}, "ownerId", padded("Nobody")), 422},
        {ann, "PUT", duel, R"({"deleted": true})", 404},
        {ann, "PUT", duel, R"({"numRounds": null})", 400},
        {ann, "POST", "/login/email", with({}, "address", "ann@example.com\r\nBcc: eve"), 400},
        {ann, "POST", "/login/email", with({}, "address", "ann@example.com,eve@example.com"), 400},
        {ann, "POST", "/logs", R"({"entries": [{"kind": "info", "text": "a"}, {"kind": "info"}]})", 400},
    };
    // Taken after the set-up and compared once after all cases, so a difference at the end shows
    // that some case wrote, but not which one.
    const std::string before = dumpDatabase();
    for (const auto& [caller, method, path, body, status] : cases) {
        // Names the case in a failure; the body is cut because some run to megabytes.
        SCOPED_TRACE(method + " " + path + " " + body.substr(0, 100));
        const Reply reply = caller.send(method, path, body);
        EXPECT_EQ(reply.status, status);
        EXPECT_TRUE(reply.json().at("error").is_string());
    }
    EXPECT_EQ(dumpDatabase(), before);
    // The dump shows the database alone, so this folder is checked separately: no refused request
    // may have created it.
    EXPECT_FALSE(std::filesystem::exists(options.dataDir / "outbox"));
}

TEST_F(BadInputTest, ABodyOfManySmallObjectsIsReadAtOnce) {
    // Nearly 1 MiB, which the server reads while every other request waits.
    constexpr int ENTRIES = 50'000;
    const Device ann = install("Ann");
    const std::string body = Json{{"entries", Json(ENTRIES, Json::object())}}.dump();
    const auto start = std::chrono::steady_clock::now();
    // The entries lack their kind and text, so the answer is 400, but only after the body has been
    // parsed. Five seconds leave ample room for reading in proportion to the size, and are there
    // to catch work that grows with the square of the number of entries.
    EXPECT_EQ(ann.send("POST", "/logs", body).status, 400);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(BadInputTest, LimitsCountCharactersNotBytes) {
    const Device ann = install("Ann");
    // These are 25 letters but 50 bytes in UTF-8. The table above has 26 plain letters refused, so
    // a limit counted in bytes would refuse this answer as well.
    const std::string body = with(submission(ann.playerId, "Otázka?"), "answer4", "ěščřžýáíéěščřžýáíéěščřžýá");
    EXPECT_EQ(game(ann).send("POST", "/submittedQuestions", body).status, 200);
}

TEST_F(BadInputTest, TheBackendChecksTheGameKeyWhenOneIsSet) {
    // Ann is installed before any key is set, so the 401 below comes from the missing key and not
    // from an unknown installation.
    Device ann = install("Ann");
    options.gameKeys = {"first", "second"};
    restart();
    EXPECT_EQ(ann.get("/challenges").status, 401);
    // The second key is the one tried, which shows that each key in the list counts and not just
    // the first.
    ann.headers["X-Game-Key"] = "second";
    EXPECT_EQ(ann.get("/challenges").status, 200);
}

TEST_F(BadInputTest, AServerThatCannotStartSaysWhy) {
    // `start` refers to `second`, so each change below applies to the next attempt. At first it is
    // a plain copy, whose port the fixture's server already occupies.
    Options second = options;
    const auto start = [&] { CompanionServer{second}; };
    EXPECT_THAT(start, failsWith("cannot listen on 127.0.0.1:"));

    // Port 0 lets the system pick a free one. Otherwise the occupied port could hide the failures
    // that follow.
    second.port = 0;
    // This address listens on all interfaces, where the default API token is not accepted; the
    // loopback address is restored afterwards for the same reason.
    second.host = "0.0.0.0";
    EXPECT_THAT(start, failsWith("default API token"));

    second.host = "127.0.0.1";
    // A regular file stands where the folder should be, so nothing can be stored below it.
    second.dataDir = folder / "file";
    engine::writeFileAtomically(second.dataDir, "not a folder");
    EXPECT_THAT(start, failsWith("cannot use the data folder"));

    second.dataDir = folder / "damaged";
    // 4,096 letters have the size of a database page but no SQLite header, so the file exists and
    // still cannot be opened as a database.
    engine::writeFileAtomically(second.dataDir / Storage::FILE_NAME, std::string(4096, 'x'));
    EXPECT_THAT(start, failsWith("cannot open"));
}

} // namespace server::test
