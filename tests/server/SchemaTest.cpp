/*
 * Checks that a file of the first release is brought up to date when the server opens it, and that
 * its old rows count towards today's limits. Each test fills a running server over HTTP, lets
 * `rewriteAsFirstRelease` stop it and rebuild its file under the first schema, and then calls
 * `restart()`. The order matters: the rows carried over are read from today's tables, and the
 * devices made before the rewrite go on calling with the same tokens and port afterwards.
 */
#include "server/data/Secrets.h"
#include "tests/server/FirstSchema.h"
#include "tests/server/ServerTest.h"

#include <fmt/core.h>

namespace server::test {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Each table's columns with their types and defaults, and each index's columns.
std::string layoutOf(const std::filesystem::path& dataDir) {
    engine::sql::Database database(dataDir / Storage::FILE_NAME);
    std::string layout;
    for (const auto& [table, columns] : database.schema()) {
        for (const Row& column : database.all(fmt::format("PRAGMA table_info({})", table)))
            layout += fmt::format("table {}: {} {} {} {}\n", table, column["name"].asText(), column["type"].asText(),
                                  column["notnull"].asText(), column["dflt_value"].asText());
    }
    // Sorting by name keeps the text independent of the order in which the indexes were created,
    // which can differ between an upgraded file and a new one.
    for (const Row& index :
         database.all("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' ORDER BY name")) {
        for (const Row& column : database.all(fmt::format("PRAGMA index_info({})", index["name"].asText())))
            layout += fmt::format("index {} on {}: {}\n", index["name"].asText(), index["tbl_name"].asText(),
                                  column["name"].asText());
    }
    return layout;
}

} // namespace

class SchemaTest : public ServerTest {
protected:
    /// Stops the server and leaves in its place a file of the first release with today's players, sessions,
    /// challenges and roster, and then the rows that `oldRows` inserts.
    void rewriteAsFirstRelease(const std::string& oldRows = "") {
        companion.reset();
        // One connection does all the steps below, because SQLite's temporary tables belong to the
        // connection that made them and vanish when it closes.
        engine::sql::Database database(options.dataDir / Storage::FILE_NAME);
        const auto copy = [&](const std::string& table, const std::string& columns) {
            database.execute(fmt::format("CREATE TEMP TABLE Old{0} AS SELECT {1} FROM {0}", table, columns));
        };
        // Rows go back by position through `SELECT *`, so the columns listed here must stand in
        // the order of the first schema's table. A table copied with `*` needs the same columns in
        // both schemas.
        copy("Player", "id, edition, authType, authId, fields");
        copy("Access", "*");
        copy("Session", "*");
        copy("Challenge", "id, creatorId, opponentId, ownerId, writerId, fields, deleted, updatedAt");
        copy("Roster", "*");
        for (const auto& [table, columns] : database.schema())
            database.execute("DROP TABLE " + table);
        // The old version number goes in together with the old tables, so that the next start
        // finds a file of version 1 and not one that claims today's layout.
        database.execute(fmt::format("{} PRAGMA user_version = 1", FIRST_SCHEMA));
        for (const char* table : {"Player", "Access", "Session", "Challenge", "Roster"})
            database.execute(fmt::format("INSERT INTO {0} SELECT * FROM Old{0}", table));
        // These come last because they need the first schema's tables, and may select from the
        // rows just put back, as the login links do from Access.
        database.execute(oldRows);
    }
};

TEST_F(SchemaTest, AFirstReleasesDatabaseKeepsItsRowsAndGetsTodaysTables) {
    const Device ann = install("Ann");
    const Device bob = install("Bob");
    ASSERT_EQ(bob.put("/challenges/" + padded("Duel"), {{"ownerId", ann.playerId}, {"numRounds", 1}}).status, 200);
    const std::string today = layoutOf(options.dataDir);

    // The same rows, in a file of the first release.
    const std::filesystem::path file = options.dataDir / Storage::FILE_NAME;
    rewriteAsFirstRelease();
    restart();

    EXPECT_EQ(layoutOf(options.dataDir), today);
    EXPECT_EQ(ann.get("/challenges").json()["records"][0]["id"], padded("Duel"));
    EXPECT_EQ(game(bob).post("/players/poke", {{"playerId", ann.playerId}}).status, 200);

    // Every notify and poke asks whether the two players have a challenge.
    std::vector<std::string> plan;
    for (const Row& step : engine::sql::Database(file).all(
             "EXPLAIN QUERY PLAN SELECT 1 FROM Challenge WHERE fields IS NOT NULL AND"
             " ((creatorId = 'a' AND opponentId = 'b') OR (creatorId = 'b' AND opponentId = 'a'))"))
        plan.push_back(step["detail"].asText());
    EXPECT_THAT(plan, Contains(HasSubstr("ChallengeByPlayers")));
    // The check above would also pass for a full scan that reads the index, so a scan has to be
    // ruled out separately.
    EXPECT_THAT(plan, Not(Contains(HasSubstr("SCAN Challenge"))));
}

TEST_F(SchemaTest, AnEarlierReleasesDevicesGiveWayLeftBehindFirstAndTheOneInUseLast) {
    const Device ann = install("Ann");
    const Device bob = install("Bob");
    ASSERT_EQ(bob.put("/challenges/" + padded("Duel"), {{"ownerId", ann.playerId}, {"numRounds", 1}}).status, 200);
    const auto phone = [](int device) { return padded(fmt::format("Phone{}", char('A' + device))); };
    // Bob polls on PhoneA. He left PhoneB before the first of three notices, PhoneC before the second and the other
    // seven before the third, and each still holds what came after.
    std::string oldRows;
    for (int device = 0; device < 10; ++device)
        oldRows += fmt::format("INSERT INTO PushDevice VALUES ('{}', '{}');", sha256(phone(device)), bob.playerId);
    // Device 1 gets a row for each of the notices 1 to 3, device 2 for 2 and 3, and devices 3 to 9
    // for notice 3, since `min(device, 3)` is the first notice a device missed. That leaves 3, 2
    // and 1 waiting rows, inserted in the order of the notices, and none for PhoneA.
    for (int notice = 1; notice <= 3; ++notice) {
        for (int device = 1; device < 10; ++device) {
            if (std::min(device, 3) <= notice)
                oldRows += fmt::format("INSERT INTO Notification(tokenHash, payload) VALUES ('{}', 'old');",
                                       sha256(phone(device)));
        }
    }
    rewriteAsFirstRelease(oldRows);
    restart();

    // A failed ASSERT leaves just this lambda, not the test. The macro also needs a function that
    // returns void, which is why `delivered` can't use it.
    const auto registerPhones = [&](int from, int to) {
        for (int device = from; device < to; ++device)
            ASSERT_EQ(game(bob)
                          .post("/players/pushtoken",
                                {{"playerId", bob.playerId}, {"token", phone(device)}, {"platform", "ios"}})
                          .status,
                      200);
    };
    const auto delivered = [&](int to) {
        std::vector<std::size_t> counts;
        for (int device = 0; device < to; ++device)
            counts.push_back(bearer("/push", phone(device)).send("POST", "/poll").json().at("notifications").size());
        return counts;
    };
    registerPhones(10, 12);
    // Two new phones push out two old ones: PhoneB and PhoneC lose the notices they held, while
    // the seven others still get theirs. PhoneA's 0 isn't a loss, as nothing was waiting for it.
    EXPECT_EQ(delivered(10), (std::vector<std::size_t>{0, 0, 0, 1, 1, 1, 1, 1, 1, 1}));
    registerPhones(12, 19);
    ASSERT_EQ(game(ann).post("/players/poke", {{"playerId", bob.playerId}}).status, 200);
    // Seven more phones replace the seven that were left at the third notice. The poke then
    // reaches PhoneA and the nine new ones, ten devices in all.
    EXPECT_EQ(delivered(19), (std::vector<std::size_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(SchemaTest, AnEarlierReleasesLoginLinksCountForTheirMailbox) {
    const Device ann = install("Ann");
    // Five open links of Ann's installation, to spellings of one mailbox that the first release kept in lower case.
    std::string oldRows;
    // The spellings differ by a tag after the plus sign, a final dot, and full-width letters in
    // the name or the domain. Compared as plain text they would be five mailboxes with one link
    // each.
    for (const char* address : {"ann@example.com", "ann+quiz@example.com", "ann@example.com.", "\uff41nn@example.com",
                                "ann@\uff45xample.com"})
        oldRows += fmt::format(
            "INSERT INTO LoginLink SELECT '{0}', sessionHash, '{0}', {1} FROM Access WHERE playerId = '{2}';", address,
            START_TIME + 3600, ann.playerId);
    rewriteAsFirstRelease(oldRows);
    restart();

    // The refusal shows that the old links are counted together, and that this capitalised
    // spelling belongs to the same mailbox.
    EXPECT_EQ(ann.post("/login/email", {{"address", "Ann@Example.com"}}).status, 429);
}

} // namespace server::test
