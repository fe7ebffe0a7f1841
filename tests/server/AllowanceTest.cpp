/*
 * Fills the limits on what one installation or social account may store and checks that the excess
 * is trimmed or refused while another caller's data stays. The calls under test go through the
 * running server, whereas counts and bulk filling go straight to its database file, so that limits
 * of 16 MiB or 10,000 rows are reached with few requests. Ann stores her data first, which makes
 * it the oldest and the first to go if a limit were shared. Another caller then goes over the
 * limit, and Ann's data is looked up again.
 */
#include "server/data/Secrets.h"
#include "tests/server/ServerTest.h"

namespace server::test {

using testing::HasSubstr;

/// What one installation may store, tried by a stranger who makes fresh ids for as long as the server takes them.
class AllowanceTest : public ServerTest {
protected:
    // Repeats the server's own bound. The filler row below is sized from it, so the two have to
    // change together.
    static constexpr std::int64_t MAX_BYTES = 16 * 1024 * 1024;

    engine::sql::Database database() const { return engine::sql::Database(options.dataDir / Storage::FILE_NAME); }

    // Reads the first column of the first row, so the query must yield a row; an aggregate such as
    // count(*) does so even when nothing matches.
    std::int64_t count(const std::string& query, const engine::sql::Parameters& parameters = {}) const {
        return database().first(query, parameters).value()[0].asInt64();
    }
};

TEST_F(AllowanceTest, OneInstallationsLogsPushOutNobodyElses) {
    const Device ann = install("Ann");
    ASSERT_EQ(ann.post("/logs", {{"entries", {{{"kind", "error"}, {"text", "Ann crashed"}}}}}).status, 200);

    const Device eve = install("Eve");
    const Json batch{{"entries", Json(100, {{"kind", "info"}, {"text", "Eve"}})}};
    // 201 posts of 100 entries make 20,100, of which Eve keeps 1,000. Ann's entry is older than
    // all of them.
    for (int post = 0; post < 201; ++post)
        ASSERT_EQ(eve.post("/logs", batch).status, 200);
    EXPECT_EQ(count("SELECT count(*) FROM Log WHERE text = 'Ann crashed'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM Log WHERE playerId = ?", {eve.playerId}), 1'000);
}

TEST_F(AllowanceTest, OneSocialAccountsPostsPushOutNobodyElses) {
    const Caller ann = bearer("/social", padded("AnnSocial"));
    ASSERT_EQ(ann.post("/session", {{"name", "Ann"}}).status, 200);
    ASSERT_EQ(ann.post("/me/feed", {{"message", "Ann's"}}).status, 200);

    const Caller eve = bearer("/social", padded("EveSocial"));
    ASSERT_EQ(eve.post("/session", {{"name", "Eve"}}).status, 200);
    for (int post = 0; post < 105; ++post)
        ASSERT_EQ(eve.post("/me/feed", {{"message", "Eve " + std::to_string(post)}}).status, 200);
    // The doubled quote is SQL's way to write one apostrophe inside a string.
    EXPECT_EQ(count("SELECT count(*) FROM SocialPost WHERE content LIKE '%Ann''s%'"), 1);
    // Eve's 105 posts are numbered 0 to 104; with 100 kept, 0 to 4 are gone.
    EXPECT_EQ(count("SELECT count(*) FROM SocialPost WHERE content LIKE '%Eve%'"), 100);
    // The quotes around the text belong to the pattern: without the closing one it would also
    // match "Eve 40" to "Eve 49", which are kept.
    EXPECT_EQ(count("SELECT count(*) FROM SocialPost WHERE content LIKE '%\"Eve 4\"%'"), 0) << "the oldest go";
}

TEST_F(AllowanceTest, AnInstallationStoresNoMoreThanItsBoundsAndNobodyElseLosesAnything) {
    const Device ann = install("Ann");
    const std::string annDuel = "/challenges/" + padded("AnnDuel");
    ASSERT_EQ(ann.put(annDuel, {{"numRounds", 1}, {"message", "Ahoj"}}).status, 200);
    const std::string annBefore = ann.get("/players/" + ann.playerId).body + ann.get(annDuel).body;

    // Players: the installation's own and 99 more.
    const Device eve = install("Eve");
    // The x after the number keeps ids such as Eve1 and Eve10 apart once they are padded to
    // length.
    for (int player = 1; player < 100; ++player)
        ASSERT_EQ(eve.post("/players", {{"id", padded("Eve" + std::to_string(player) + "x")}}).status, 200);
    const Reply tooMany = eve.post("/players", {{"id", padded("EveTooMany")}});
    EXPECT_EQ(tooMany.status, 403);
    EXPECT_THAT(tooMany.json()["error"].get<std::string>(), HasSubstr("100 players"));

    // Bytes: records of nearly 32 KiB under fresh ids, until the 16 MiB are full; all but the last two are filled
    // beforehand.
    const std::string eveHash = sha256(padded("EveSession"));
    const Json large{{"message", std::string(32 * 1024 - 100, 'x')}};
    const auto recordBytes = static_cast<std::int64_t>(large.dump().size());
    // Rows name their installation by the hash of its session, and the players stored above
    // already use up part of the same 16 MiB.
    const std::int64_t playerBytes = count("SELECT sum(size) FROM Player WHERE storedBy = ?", {eveHash});
    // Only the size column is large here, the record itself is empty. It leaves 2 * 32,682 + 1 =
    // 65,365 bytes free, so two large records fit and a third does not.
    database().run("INSERT INTO Challenge(id, creatorId, fields, storedBy, size) VALUES ('Filled', ?, '{}', ?, ?)",
                   {eve.playerId, eveHash, MAX_BYTES - playerBytes - 2 * recordBytes - 1});
    const auto largeDuel = [](int number) { return "/challenges/" + padded("EveDuel" + std::to_string(number)); };
    EXPECT_EQ(eve.put(largeDuel(1), large).status, 200);
    EXPECT_EQ(eve.put(largeDuel(2), large).status, 200);
    const Reply refused = eve.put(largeDuel(3), large);
    EXPECT_EQ(refused.status, 403);
    EXPECT_THAT(refused.json()["error"].get<std::string>(), HasSubstr("16 MiB"));
    // A destroyed record's bytes are free again.
    ASSERT_EQ(eve.send("DELETE", largeDuel(1)).status, 200);
    EXPECT_EQ(eve.put(largeDuel(3), large).status, 200);

    // Challenges: their rows count, destroyed or not.
    const Device mallory = install("Mallory");
    // The recursion yields 1 to 9999, so the next challenge is number 10,000 and still fits, and
    // the one after it is refused.
    database().run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9999)"
                   " INSERT INTO Challenge(id, creatorId, storedBy) SELECT 'Destroyed' || i, ?, ? FROM n",
                   {mallory.playerId, sha256(padded("MallorySession"))});
    EXPECT_EQ(mallory.put("/challenges/" + padded("MalloryLast"), {{"numRounds", 1}}).status, 200);
    const Reply tooManyDuels = mallory.put("/challenges/" + padded("MalloryMore"), {{"numRounds", 1}});
    EXPECT_EQ(tooManyDuels.status, 403);
    EXPECT_THAT(tooManyDuels.json()["error"].get<std::string>(), HasSubstr("10000 challenges"));

    // Ann's records must read exactly as before, and she can still enlarge both, since the others
    // used up only their own allowance.
    EXPECT_EQ(ann.get("/players/" + ann.playerId).body + ann.get(annDuel).body, annBefore);
    Json annLarge = large;
    annLarge["numRounds"] = 1;
    EXPECT_EQ(ann.put(annDuel, annLarge).status, 200);
    EXPECT_EQ(ann.put("/players/" + ann.playerId, {{"name", std::string(30'000, 'A')}}).status, 200);
}

} // namespace server::test
