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
    for (const Row& index :
         database.all("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' ORDER BY name")) {
        for (const Row& column : database.all(fmt::format("PRAGMA index_info({})", index["name"].asText())))
            layout += fmt::format("index {} on {}: {}\n", index["name"].asText(), index["tbl_name"].asText(),
                                  column["name"].asText());
    }
    return layout;
}

} // namespace

class SchemaTest : public ServerTest {};

TEST_F(SchemaTest, AFirstReleasesDatabaseKeepsItsRowsAndGetsTodaysTables) {
    const Device ann = install("Ann");
    const Device bob = install("Bob");
    ASSERT_EQ(bob.put("/challenges/" + padded("Duel"), {{"ownerId", ann.playerId}, {"numRounds", 1}}).status, 200);
    const std::string today = layoutOf(options.dataDir);

    // The same rows, in a file of the first release.
    companion.reset();
    const std::filesystem::path file = options.dataDir / Storage::FILE_NAME;
    {
        engine::sql::Database database(file);
        const auto copy = [&](const std::string& table, const std::string& columns) {
            database.execute(fmt::format("CREATE TEMP TABLE Old{0} AS SELECT {1} FROM {0}", table, columns));
        };
        copy("Player", "id, edition, authType, authId, fields");
        copy("Access", "*");
        copy("Session", "*");
        copy("Challenge", "id, creatorId, opponentId, ownerId, writerId, fields, deleted, updatedAt");
        copy("Roster", "*");
        for (const auto& [table, columns] : database.schema())
            database.execute("DROP TABLE " + table);
        database.execute(fmt::format("{} PRAGMA user_version = 1", FIRST_SCHEMA));
        for (const char* table : {"Player", "Access", "Session", "Challenge", "Roster"})
            database.execute(fmt::format("INSERT INTO {0} SELECT * FROM Old{0}", table));
    }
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
    EXPECT_THAT(plan, Not(Contains(HasSubstr("SCAN Challenge"))));
}

} // namespace server::test
