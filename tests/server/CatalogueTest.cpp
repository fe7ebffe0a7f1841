/*
 * Checks what the game receives from the question catalogue, chiefly which questions count as new,
 * updated or deleted since the time a device sends. The tests rewrite an edition's JSON file, move
 * the server's clock and ask again; a changed file takes effect with a later request, without a
 * restart. A test that needs an earlier state therefore has to make a request before it rewrites
 * the file, or that state is never imported. Questions contributed by players and accepted by a
 * moderator appear in the same updates.
 */
#include "server/data/Catalogue.h"
#include "engine/runtime/Files.h"
#include "tests/server/ServerTest.h"

namespace server::test {

class CatalogueTest : public ServerTest {
protected:
    /// The ids of the new, the updated and the deleted questions.
    Json update(int packId, std::int64_t since) {
        const Json reply =
            game().get("/questions?packId=" + std::to_string(packId) + "&since=" + std::to_string(since)).json();
        // New and updated questions come as whole records, of which only the ids are kept; deleted
        // ones come as bare ids already.
        return Json::array(
            {pluck(reply["newQuestions"], "id"), pluck(reply["updatedQuestions"], "id"), reply["deletedQuestions"]});
    }
};

TEST_F(CatalogueTest, ServesPacksAndQuestionsInTheGamesFormat) {
    EXPECT_EQ(game().get("/packs").json()["packs"][0], R"({
        "id": 7, "languageId": 1, "name": "Balíček", "price": 300, "description": "Popis", "isActive": true,
        "codename": "Pack", "selected": true, "questionsCount": 2, "useCount": 0, "updateAt": 0})"_json);
    // Question 99 does not exist and is simply left out of the answer.
    EXPECT_EQ(game().post("/questions/batch", {{"ids", {2, 99}}}).json(), R"([{
        "id": 2, "languageId": 1, "text": "Kolik nohou má pavouk?", "correctAnswer": "Osm", "difficultyLevel": 1,
        "pack1Id": 7, "pack2Id": 8, "createdById": "", "updatedAt": 1799999999, "answer2": "B", "answer3": "C",
        "answer4": "D", "useCount": 0, "additionalInfo": "Tip", "answerResult": 0}])"_json);
    EXPECT_EQ(update(99, 0), "[[], [], []]"_json);
}

TEST_F(CatalogueTest, EachEditionHasItsOwn) {
    // The German edition has a question 1 of its own and no question 2. The same two ids therefore
    // bring one question there and two in the Czech edition.
    catalogue["questions"] = {question(1, "Wie viele Beine hat eine Spinne?", "Acht", {7})};
    engine::writeFileAtomically(options.catalogueDir / "de.json", catalogue.dump());
    Caller german = game();
    german.prefix = "/api/de";

    const Json ids{{"ids", {1, 2}}};
    EXPECT_EQ(pluck(german.post("/questions/batch", ids).json(), "languageId"), "[3]"_json);
    EXPECT_EQ(pluck(game().post("/questions/batch", ids).json(), "correctAnswer"), R"(["Vltava", "Osm"])"_json);
}

TEST_F(CatalogueTest, UpdatesBringOnlyWhatChanged) {
    EXPECT_EQ(update(7, 0), "[[1, 2], [], []]"_json);
    EXPECT_EQ(update(7, START_TIME), "[[], [], []]"_json);

    now += 100;
    // Question 1 disappears, 2 leaves pack 7 but stays in 8, 3 joins pack 7 besides 8, and 4 is
    // added. For pack 7 that makes 3 and 4 new, 2 updated and 1 deleted; for pack 8, which had 2
    // and 3 before, both are only updated.
    catalogue["questions"] = {question(2, "Kolik nohou má pavouk?", "Osm", {8}),
                              question(3, "Ve které zemi leží město Łódź?", "V Polsku", {8, 7}),
                              question(4, "Kolik je dvakrát dvě?", "Čtyři", {7})};
    writeCatalogue();
    // Asking twice shows that one device's request does not use up the news for the next.
    for (int device = 0; device < 2; ++device) {
        EXPECT_EQ(update(7, START_TIME), "[[3, 4], [2], [1]]"_json);
        EXPECT_EQ(update(8, START_TIME), "[[], [2, 3], []]"_json);
    }
    EXPECT_EQ(game().post("/questions/batch", {{"ids", {1}}}).json().size(), 1U) << "an open challenge may need it";

    // The same content is written again and read after a restart. The time asked for lies between
    // the real change at +100 and this rewrite at +200, so a question stamped anew without having
    // changed would show up.
    now += 100;
    writeCatalogue();
    restart();
    EXPECT_EQ(update(7, START_TIME + 150), "[[], [], []]"_json);
}

TEST_F(CatalogueTest, ADeviceWhoseClockIsAheadMissesNoChange) {
    // Imports the first catalogue, so that question 4 is the only change afterwards.
    update(7, 0);
    catalogue["questions"].push_back(question(4, "Kolik je dvakrát dvě?", "Čtyři", {7}));
    writeCatalogue();
    // The device's time is 500 seconds ahead while the server's clock has not moved, so comparing
    // times alone would miss question 4. It comes with the first request and is not repeated in
    // the second.
    EXPECT_EQ(update(7, START_TIME + 500), "[[4], [], []]"_json);
    EXPECT_EQ(update(7, START_TIME + 500), "[[], [], []]"_json);
}

TEST_F(CatalogueTest, EachDeviceGetsAllThatChangedSinceItsOwnTimeWhicheverBuildItCameWith) {
    constexpr std::int64_t SHIPPED = 1'424'792'199; // Every build's starting pack, until its first update.
    constexpr std::int64_t DAY_SECONDS = 24 * 3600;
    EXPECT_EQ(update(7, SHIPPED), "[[1, 2], [], []]"_json) << "the first import";
    const std::int64_t updated = now;

    now += 30 * DAY_SECONDS;
    const Device ann = install("Ann");
    const int accepted =
        game(ann).post("/submittedQuestions", submission(ann.playerId, "Umí tučňák létat?")).json()["id"];
    // Accepting turns the submission into a question of pack 7, numbered from COMMUNITY_ID_BASE so
    // that it can be told from those in the file.
    moderate([&](Moderation& moderation) { moderation.acceptSubmission(accepted, {.packId = 7, .level = 2}); });
    // An earlier build shipped the time of its catalogue as its starting pack's.
    const std::int64_t olderBuild = now += 90 * DAY_SECONDS;

    now += 30 * DAY_SECONDS;
    // Question 1 gets a new text and answer, 2 is dropped, and index 2 keeps question 3 as it was.
    catalogue["questions"] = {question(1, "Která řeka protéká Českými Budějovicemi?", "Malše", {7}),
                              catalogue["questions"][2]};
    writeCatalogue();
    const std::string community = std::to_string(COMMUNITY_ID_BASE + accepted);
    // The community question was accepted on day 30, the last build dates from day 120 and the
    // file changed on day 150. A device still on its starting pack gets question 1 as new, one
    // that took the first import gets it as updated, and the last build's time is already past the
    // community question.
    const std::pair<std::int64_t, std::string> devices[] = {
        {SHIPPED, "[[1, " + community + "], [], [2]]"},
        {updated, "[[" + community + "], [1], [2]]"},
        {olderBuild, "[[], [1], [2]]"},
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& [since, news] : devices)
            EXPECT_EQ(update(7, since), Json::parse(news)) << since;
}

TEST_F(CatalogueTest, ABrokenFileLeavesTheEarlierCatalogue) {
    // Imports the good catalogue first; the file written next is valid JSON, but its question
    // lacks nearly all fields. It must be rejected as a whole, or the packs and questions would be
    // lost.
    update(7, 0);
    engine::writeFileAtomically(options.catalogueDir / "cz.json", R"({"packs": [], "questions": [{"id": 1}]})");
    EXPECT_EQ(update(7, 0), "[[1, 2], [], []]"_json);
}

TEST_F(CatalogueTest, FindsSimilarQuestionsRegardlessOfCaseAndAccents) {
    const Device ann = install("Ann");
    game(ann).post("/submittedQuestions", submission(ann.playerId, "Umí tučňák létat?"));
    // A submission is found before anybody has accepted it. With a1 the answer has to agree too:
    // the loosely worded spider question matches with "OSM" but not with "Sest", and the right
    // answer alone does not make a question about planets similar. The last query is not valid
    // UTF-8 and finds nothing instead of failing.
    const std::pair<std::string, Json> cases[] = {
        {"q=KTERA%20REKA%20PROTEKA%20%C4%8CESKYMI%20BUDEJOVICEMI", {"Která řeka protéká Českými Budějovicemi?"}},
        {"q=ve%20ktere%20zemi%20lodz", {"Ve které zemi leží město Łódź?"}},
        {"q=Umi%20tucnak%20letat%3F", {"Umí tučňák létat?"}},
        {"q=Pavouk%20ma%20koncetin&a1=OSM", {"Kolik nohou má pavouk?"}},
        {"q=Pavouk%20ma%20koncetin&a1=Sest", Json::array()},
        {"q=Kolik%20je%20planet&a1=Osm", Json::array()},
        {"q=%FF%26", Json::array()},
    };
    for (const auto& [query, similar] : cases)
        EXPECT_EQ(game().get("/questions/duplicates?" + query).json(), similar) << query;
}

TEST_F(CatalogueTest, CountsUsageAndTakesALogWithoutABody) {
    EXPECT_EQ(game().send("POST", "/questions/usage/").status, 200);
    // Question 2 is reported twice, once with r = 1, which gives the counts 2 and 1 in the last
    // row of the dump. The unknown question 99 leaves no row.
    game().post("/questions/usage/", R"([{"id": 2, "r": 1}, {"id": 99, "r": 1}, {"id": 2, "r": 0}])"_json);
    EXPECT_THAT(dumpDatabase(), testing::EndsWith("\nUsage cz 2 2 1"));
}

TEST_F(CatalogueTest, TheAdvertisementLeadsToTheCoinsAndItsPictureLoads) {
    // The length is given because the data contains a zero byte, at which a plain string literal
    // would end after four bytes.
    const std::string picture("\x89PNG\0\1", 6);
    engine::writeFileAtomically(options.catalogueDir / "ads/coins.png", picture);
    const Json ad = game().get("/ads?screenWidth=540&screenHeight=960&lang=cs_CZ").json()["ads"][0];
    EXPECT_EQ(ad["redirect_android"], "default");
    EXPECT_GT(ad["maxViews"], 0);

    const std::string url = ad["url"];
    // The address must begin with the server's own, because that part is cut off below to get the
    // path for a caller without a prefix.
    ASSERT_THAT(url, testing::StartsWith(companion->url()));
    EXPECT_EQ((Caller{companion->url(), ""}.get(url.substr(companion->url().size())).body), picture);
}

} // namespace server::test
