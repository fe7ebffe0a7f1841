/*
 * Follows the store from its first opening to a wipe. The working copy is made from the shipped
 * database when there is none, is upgraded if its schema is old, and is set aside if it cannot be
 * opened. The tests prepare either file through the rig's own connections, start the store, and
 * compare rows or whole file contents afterwards. Several restart it to see what a later run
 * keeps.
 */
#include "tests/store/StoreTest.h"

namespace quorvane {
namespace {

using namespace testing;
using Opening = StoreTest;

TEST_F(Opening, NeitherFileCanBeReadWithoutTheKey) {
    ship({{.id = 1, .text = "a telltale question"}});
    start();
    for (const auto& file : {folder / "database.db", workingFile()}) {
        // An unencrypted SQLite file would show both the question and the CREATE statements of its
        // schema as plain text.
        EXPECT_THAT(engine::readFile(file).value(), AllOf(Not(HasSubstr("telltale")), Not(HasSubstr("CREATE"))));
        EXPECT_THROW(engine::sql::Database{file}, engine::sql::Error);
        EXPECT_THROW(engine::sql::Database(file, {.key = "another"}), engine::sql::Error);
    }
}

TEST_F(Opening, EarlyOperationsWaitAndALaterRunKeepsThePlayersCopy) {
    create();
    // Queued, since inits() has not been called. A second of running must neither lose it nor
    // report it.
    db->flagNewQuestion({.id = 5});
    run(1);
    db->inits();
    run(0.1);

    // A later shipped database must not replace the working copy, so row 99 may not turn up.
    shipped().execute("INSERT INTO QuestionFlagged(questionId) VALUES (99)");
    start();
    EXPECT_THAT(rowsOf<QuestionFlaggedData>(), ElementsAre(QuestionFlaggedVO{.id = 1, .questionId = 5, .state = 1}));
}

TEST_F(Opening, AnOldSchemaIsUpgradedBeforeAWaitingWriteRuns) {
    // Changes the shipped file before the first start, so the store copies an old schema: Question
    // lacks columns, QuestionFlagged lacks type, and Challange is missing altogether.
    shipped().execute("DROP TABLE Question; DROP TABLE QuestionFlagged; DROP TABLE Challange;"
                      "CREATE TABLE Question(id INTEGER PRIMARY KEY, text TEXT);"
                      "INSERT INTO Question VALUES (3, 'kept');"
                      "CREATE TABLE QuestionFlagged(id INTEGER PRIMARY KEY, text, questionId, state, rejectReason,"
                      "                             serverId, playerId, isClosed);"
                      "INSERT INTO QuestionFlagged(id) VALUES (1)");
    create();
    db->inits();
    db->flagNewQuestion({.id = 3});
    db->addChallange(std::make_shared<ChallangeVOPlus>(), {});
    run(0.1);

    EXPECT_TRUE(stored().first("SELECT * FROM Question WHERE text = 'kept' AND answerResult = 0"));
    // The old row and the newly flagged one, which shows that the added column has a default for
    // existing rows too.
    EXPECT_THAT(stored().all("SELECT * FROM QuestionFlagged WHERE type = 0"), SizeIs(2));
    EXPECT_THAT(rowsOf<ChallangeData>(), SizeIs(1));

    // Now the working copy itself is outdated, so the upgrade has to happen on a later opening as
    // well and not just after copying.
    stored().execute("DROP TABLE Challange; CREATE TABLE Challange(id INTEGER PRIMARY KEY);"
                     "INSERT INTO Challange VALUES (4)");
    start();
    EXPECT_TRUE(stored().first("SELECT * FROM Challange WHERE id = 4 AND lastPokedAt = 0"));

    // With the schema complete, another opening must leave the file identical byte for byte.
    const auto upToDate = engine::readFile(workingFile());
    start();
    EXPECT_TRUE(engine::readFile(workingFile()) == upToDate);
}

TEST_F(Opening, ACopyThatDoesNotOpenIsSetAsideAndReplaced) {
    ship({{.id = 1}});
    // Puts a file with a different key where the working copy belongs, before the store has ever
    // run.
    engine::sql::Database(workingFile(), {.key = "an older key"}).execute("CREATE TABLE Drafts(text)");
    const auto unreadable = engine::readFile(workingFile());

    create();
    db->inits();
    std::optional<QuestionPtr> question;
    db->getQuestion(1, into(question));
    run(0.1);

    EXPECT_TRUE(question);
    // The unreadable file is kept unchanged under a new name, so its content is not lost.
    EXPECT_TRUE(engine::readFile(workingFile().string() + ".damaged") == unreadable);
}

TEST_F(Opening, AWrongKeyIsReportedAndLeavesThePlayersCopyAlone) {
    start();
    db->flagNewQuestion({.id = 5});
    run(0.1);
    const auto playersCopy = engine::readFile(workingFile());

    // Unlike the test above, the shipped database does not open with this key either. The fault
    // then lies in the key, and setting the player's copy aside would throw away good data.
    start("not the key");
    EXPECT_THAT(takeUncaught(), ElementsAre(AllOf(StartsWith("Database error:"), Not(HasSubstr("not the key")))));
    EXPECT_THAT(logged, ElementsAre(StartsWith("Database error:")));
    EXPECT_FALSE(std::filesystem::exists(workingFile().string() + ".damaged"));
    EXPECT_TRUE(engine::readFile(workingFile()) == playersCopy);

    std::optional<engine::sql::Error> fault;
    // Operations on a store that failed to open still answer through their fault callback.
    db->deleteQuestion(1, {}, into(fault));
    run(0.1);
    EXPECT_TRUE(fault);

    start();
    EXPECT_THAT(rowsOf<QuestionFlaggedData>(), ElementsAre(Field(&QuestionFlaggedVO::questionId, 5)));
}

TEST_F(Opening, ADumpHoldsTheEarlierWritesAndTheStoreGoesOn) {
    start();
    db->addQuestion({.id = 1}, {});
    db->saveDatabaseToFile();
    db->flagNewQuestion({.id = 1});
    run(0.2);

    // The name holds the virtual clock in whole seconds. It starts at 1700000000 and moves by less
    // than a second here, so the name is predictable.
    engine::sql::Database dump(folder / "data/home/db_dump_1700000000.db",
                               {.mode = engine::sql::OpenMode::Read, .key = KEY});
    EXPECT_THAT(dump.all("SELECT * FROM Question"), SizeIs(1));
    EXPECT_THAT(rowsOf<QuestionFlaggedData>(), SizeIs(1));
}

TEST_F(Opening, ADumpThatCannotBeWrittenTellsWhyAndTheStoreGoesOn) {
    start();
    // A plain file now takes the place of the folder, so the dump cannot be created.
    engine::writeFileAtomically(folder / "data/home", "no folder");
    std::optional<std::string> reason;
    int copied = 0;
    db->saveDatabaseToFile(counting(copied), into(reason));
    db->flagNewQuestion({.id = 1});
    run(0.2);
    EXPECT_THAT(reason, Optional(HasSubstr("db_dump_1700000000.db")));
    EXPECT_EQ(copied, 0);
    EXPECT_THAT(rowsOf<QuestionFlaggedData>(), SizeIs(1));

    // Without a fault callback the same failure arrives as an uncaught error.
    db->saveDatabaseToFile();
    run(0.2);
    EXPECT_THAT(takeUncaught(), ElementsAre(HasSubstr("db_dump_")));
}

TEST_F(Opening, TheWipeLeavesWhatThePlayerContributed) {
    ship({{.id = 1, .pack1Id = 8},
          {.id = 2, .pack1Id = 7, .pack2Id = 8},
          {.id = 3, .pack1Id = 7},
          {.id = 4, .pack1Id = 40}});
    shipped().execute("INSERT INTO Pack(id) VALUES (7); INSERT INTO Challange(id) VALUES (1);"
                      "INSERT INTO QuestionSubmitted(id) VALUES (1)");
    start();
    std::optional<std::string> counts;
    db->getPacksCount(into(counts));
    run(0.1);
    // Only pack1Id is counted: questions 2 and 3 give pack 7 two, and question 1 gives pack 8 one,
    // although question 2 also names 8 as its second pack. Pack 40 is left out.
    EXPECT_EQ(counts, "{7:2},{8:1}");

    // The count is requested from the callback, so it sees the tables after the wipe.
    db->clearDatabaseQuestionsAndPacks({*this, [&] { db->getPacksCount(into(counts)); }});
    run(0.1);
    EXPECT_EQ(counts, "No questions found at all:(");
    EXPECT_THAT(rowsOf<PackData>(), IsEmpty());
    EXPECT_THAT(rowsOf<ChallangeData>(), IsEmpty());
    EXPECT_THAT(rowsOf<QuestionSubmittedData>(), SizeIs(1));
}

} // namespace
} // namespace quorvane
