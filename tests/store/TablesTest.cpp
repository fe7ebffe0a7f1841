/*
 * Checks the tables around the questions: packs and their cache, challenges, flagged and submitted
 * questions, and additional data. Pack and question updates merge a server list into local rows,
 * and they differ in one point: packs the server no longer lists are deleted, while submitted
 * questions it does not list stay. A list is written as a whole or not at all. The last test uses
 * a table accessor directly, without the store around it.
 */
#include "tests/store/StoreTest.h"

#include <map>

namespace quorvane {
namespace {

using namespace testing;
using Tables = StoreTest;

// Taking the fields by value lets callers write designated initialisers.
PackPtr pack(PackVO fields) {
    return std::make_shared<PackVO>(std::move(fields));
}

TEST_F(Tables, AllCallersShareTheCachedPacks) {
    shipped().execute("INSERT INTO Pack(id, codename) VALUES (9, 'Sport'), (8, 'Hudba')");
    start();
    // Until the packs have been read there is no cache, and the fallback name is returned.
    EXPECT_EQ(db->getPackKey(9), "Standart");
    const std::vector<PackPtr> first = read(&AndroidDatabase::getAllPackages);
    // Ordered by id, although 9 was inserted first.
    EXPECT_THAT(first, ElementsAre(Pointee(Field(&PackVO::id, 8)), Pointee(Field(&PackVO::id, 9))));
    EXPECT_EQ(db->getPackKey(9), "Sport");

    std::optional<std::vector<PackPtr>> second;
    // No time passes before the check, so the answer has to come straight from the cache.
    // Comparing the shared pointers shows that both callers hold the same objects.
    db->getAllPackages(into(second));
    EXPECT_EQ(second, first);
}

TEST_F(Tables, APackUpdateKeepsTheLocalFieldsAndDropsWhatTheServerNoLongerLists) {
    shipped().execute("INSERT INTO Pack(id, codename, selected, useCount, updateAt) "
                      "VALUES (7, 'Old', 0, 12, 1000), (8, 'Gone', 1, 0, 0)");
    start();
    read(&AndroidDatabase::getAllPackages);
    const PackVO added{.id = 9, .price = 2.5, .selected = true};
    const std::vector<PackPtr> fromServer{pack(added),
                                          pack({.id = 7, .price = 0, .codename = "New", .selected = true})};
    std::optional<std::vector<PackPtr>> answer;
    db->updatePacks(fromServer, into(answer));
    run(0.1);

    // Price and codename come from the server, while selected, useCount and updateAt stay local,
    // even though the server sent selected as true.
    const PackVO merged{.id = 7, .price = 0, .codename = "New", .selected = false, .useCount = 12, .updateAt = 1000};
    EXPECT_EQ(answer, fromServer);
    // The merge is written into the objects the caller passed in, and the callback hands back
    // those same pointers.
    EXPECT_EQ(*fromServer[1], merged);
    EXPECT_THAT(rowsOf<PackData>(), ElementsAre(merged, added));
    // An update also drops the cache, so the fallback name returns until the packs are read again.
    EXPECT_EQ(db->getPackKey(7), "Standart");
}

TEST_F(Tables, TheSuccessRateCountsBothPacksAndTheLogOnlyTheFirst) {
    ship({{.id = 1, .pack1Id = 7, .answerResult = 1},
          {.id = 2, .pack1Id = 7, .answerResult = -1},
          {.id = 3, .pack1Id = 7},
          {.id = 4, .pack1Id = 8, .pack2Id = 7, .answerResult = 1},
          {.id = 5, .pack1Id = 7, .answerResult = 1}});
    start();
    std::map<int, double> rates;
    std::map<int, IQuorvaneDatabase::UsageLog> logs;
    for (const int packId : {7, 9}) {
        db->getPackSuccessRate(packId, {*this, [&](int id, double rate) { rates[id] = rate; }});
        db->getPackUsageLog(packId, {*this, [&](int id, const IQuorvaneDatabase::UsageLog& log) { logs[id] = log; }});
    }
    run(0.2);
    // Questions 1, 2, 4 and 5 have been answered and three of them correctly: 3 / 4 = 0.75.
    // Question 3 is unanswered and does not count. A pack without answers gets a rate of 1.
    EXPECT_THAT(rates, ElementsAre(Pair(7, 0.75), Pair(9, 1)));
    // Question 4 is absent because pack 7 is its second pack. A pack with nothing to log gives no
    // value instead of an empty list.
    EXPECT_THAT(logs, ElementsAre(Pair(7, std::vector<UsageLogEntry>{{1, 1}, {2, -1}, {5, 1}}), Pair(9, std::nullopt)));
}

TEST_F(Tables, AChallengeGetsItsIdAndIsRewrittenAndDeletedByIt) {
    start();
    const auto kept = std::make_shared<ChallangeVOPlus>();
    const auto dropped = std::make_shared<ChallangeVOPlus>();
    // The callback already sees the new id on the object, so the challenge can be deleted by it.
    db->addChallange(dropped, {*this, [&](const ChallangePtr& added) { db->deleteChallange(added->id); }});
    db->addChallange(kept, {});
    run(0.5);
    kept->setAnswersA({{0, -1, 2}});
    // Works because adding also set the id, here 2, on the caller's own object.
    db->updateChallange(kept);

    const auto rows = read(&AndroidDatabase::getAllChallanges);
    ASSERT_THAT(rows, SizeIs(1));
    EXPECT_EQ(rows[0]->id, 2);
    EXPECT_THAT(rows[0]->answersA(), Optional(ElementsAre(0, -1, 2)));
}

TEST_F(Tables, AMergeTakesOverVerdictsAndLeavesUnsentRowsAlone) {
    shipped().execute("INSERT INTO QuestionSubmitted(id, text, state, serverId) "
                      "VALUES (1, 'draft', 1, 0), (3, 'mine', 2, 17), (4, 'unlisted', 2, 18)");
    start();
    // Server id 17 comes twice and the later verdict wins, but the player's text "mine" stays. The
    // entry with server id 0 must not match the unsent draft, which has 0 as well, so it becomes a
    // new row. The incoming id of -1 is replaced by the next free one.
    db->updateAllSubmittedQ({{.id = -1, .text = "theirs", .state = 4, .serverId = 17},
                             {.id = -1, .text = "new", .state = 2, .serverId = 20},
                             {.id = -1, .state = 5, .rejectReason = "twice", .serverId = 17},
                             {.id = -1, .state = 5, .serverId = 0}},
                            {});
    run(0.1);
    const std::vector<QuestionSubmittedVO> merged{
        {.id = 1, .text = "draft", .state = 1},
        {.id = 3, .text = "mine", .state = 5, .rejectReason = "twice", .serverId = 17},
        {.id = 4, .text = "unlisted", .state = 2, .serverId = 18},
        {.id = 5, .text = "new", .state = 2, .serverId = 20},
        {.id = 6, .state = 5}};
    EXPECT_EQ(rowsOf<QuestionSubmittedData>(), merged);
}

TEST_F(Tables, EmptyListsStillCallBack) {
    start();
    int calls = 0;
    db->updatePacks({}, {*this, counting(calls)});
    db->updateAllFlaggedQ({}, counting(calls));
    db->updateAllSubmittedQ({}, counting(calls));
    run(0.1);
    EXPECT_EQ(calls, 3);
}

TEST_F(Tables, AFailureInMidRewriteIsReportedAndLosesNoRow) {
    shipped().execute("INSERT INTO Pack(id) VALUES (7); INSERT INTO QuestionFlagged(id, serverId) VALUES (1, 5)");
    start();
    // Pack 8 is accepted before 9 is refused, and pack 7 would have been dropped. Afterwards just
    // 7 may be there.
    refuseInsert("Pack", 9);
    // The new entry would become row 2. Its refusal must also undo the verdict already given to
    // row 1.
    refuseInsert("QuestionFlagged", 2);
    int calls = 0;
    db->updatePacks({pack({.id = 8}), pack({.id = 9})}, {*this, counting(calls)});
    db->updateAllFlaggedQ({{.state = 4, .serverId = 5}, {.serverId = 6}}, counting(calls));
    run(0.1);

    EXPECT_EQ(calls, 0);
    EXPECT_THAT(takeUncaught(), AllOf(SizeIs(2), Each(StartsWith("Database error:"))));
    EXPECT_THAT(rowsOf<PackData>(), ElementsAre(Field(&PackVO::id, 7)));
    EXPECT_THAT(rowsOf<QuestionFlaggedData>(), ElementsAre(QuestionFlaggedVO{.id = 1, .serverId = 5}));
}

TEST_F(Tables, AdditionalDataFallsBackOnTheSeedAndSurvivesARestart) {
    start();
    EXPECT_EQ(db->getAdditionalDataRow(1), "0");
    EXPECT_EQ(db->getAdditionalDataRow(2), std::nullopt);
    db->settAdditionalDataRow(1, "42");
    // No time passes after the write, so closing the old store must not lose it.
    start();
    db->loadAdditionalData({});
    run(0.1);
    EXPECT_EQ(db->getAdditionalDataRow(1), "42");
}

TEST_F(Tables, AnAccessorRefusesOnlyTheStatementThatIsRunning) {
    engine::sql::Connection connection;
    connection.open(folder / "database.db", {.key = KEY}, {}, {});
    NG_DataDAO accessor(connection);
    const auto row = [](int id) { return std::make_shared<NG_DataVO>(NG_DataVO{.id = id}); };
    std::optional<std::vector<NG_DataDAO::Ptr>> rows;

    // Runs as the fault of the first insert, whose id already exists. That statement is finished
    // by now, so a new insert is accepted. The next insert is refused because this one is still
    // running, while the read is a different statement and may start.
    const auto onDuplicate = [&] {
        EXPECT_TRUE(accessor.insertRow(row(2)));
        EXPECT_FALSE(accessor.insertRow(row(3)));
        EXPECT_TRUE(accessor.getTableContent(into(rows)));
    };
    EXPECT_TRUE(accessor.insertRow(row(1), {}, {*this, onDuplicate}));
    run(0.1);
    // Row 1 keeps its seeded value, and the refused row 3 never arrives.
    EXPECT_THAT(rows, Optional(ElementsAre(Pointee(Field(&NG_DataVO::value, "0")), Pointee(*row(2)))));
}

} // namespace
} // namespace quorvane
