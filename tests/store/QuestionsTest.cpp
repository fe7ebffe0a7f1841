/*
 * Checks how questions are drawn, looked up, counted and merged. Random draws pass through a queue
 * that spaces them out, and writes issued while a statement is busy wait their turn. The tests
 * issue several operations without running the clock between them, then let it run and compare
 * callbacks and stored rows. Merging has one central rule: what the player did with a question
 * outlives new content from the server.
 */
#include "tests/store/StoreTest.h"

#include <map>

namespace quorvane {
namespace {

using namespace testing;
using Questions = StoreTest;

TEST_F(Questions, ADrawPicksEvenlyAmongTheLeastUsedOfItsLevelAndPack) {
    // For level 2 and pack 7, questions 1 to 3 tie at the lowest use count. Question 4 has been
    // used more, 5 has another level and 6 another pack. Question 3 names the pack twice and must
    // still count once, or it would be drawn half the time.
    ship({{.id = 1, .difficultyLevel = 2, .pack1Id = 7, .useCount = 3},
          {.id = 2, .difficultyLevel = 2, .pack1Id = 9, .pack2Id = 7, .useCount = 3},
          {.id = 3, .difficultyLevel = 2, .pack1Id = 7, .pack2Id = 7, .useCount = 3},
          {.id = 4, .difficultyLevel = 2, .pack1Id = 7, .useCount = 5},
          {.id = 5, .difficultyLevel = 1, .pack1Id = 7},
          {.id = 6, .difficultyLevel = 2, .pack1Id = 8}});
    start();
    std::map<int, int> drawn;
    for (int i = 0; i < 300; ++i) {
        // Drawing does not raise useCount by itself. If it did, the three would soon pass 5 and
        // question 4 would appear.
        db->getRandomQuestionFromPack(2, 7, {*this, [&](const QuestionPtr& question) { ++drawn[question->id]; }});
        run(0.3);
    }
    // 100 draws each are expected; the margin of 25 is about three standard deviations.
    const auto aThird = AllOf(Gt(75), Lt(125));
    EXPECT_THAT(drawn, ElementsAre(Pair(1, aThird), Pair(2, aThird), Pair(3, aThird)));
}

TEST_F(Questions, WaitingDrawsRunLatestFirstATwentiethOfASecondApart) {
    ship({{.id = 10, .difficultyLevel = 0, .pack1Id = 7},
          {.id = 11, .difficultyLevel = 1, .pack1Id = 7},
          {.id = 12, .difficultyLevel = 2, .pack1Id = 7, .useCount = 21},
          {.id = 13, .difficultyLevel = 3, .pack1Id = 7, .useCount = 22},
          {.id = 14, .difficultyLevel = 4, .pack1Id = 7}});
    start();
    std::vector<std::string> answers;
    std::vector<double> times;
    const auto note = [&](const std::string& answer) {
        answers.push_back(answer);
        times.push_back(runtime.time());
    };
    // Five requests in one go. Level 0 starts at once because nothing is waiting, and the others
    // follow from the newest back: 4, 3, 2, 1. Level 3 answers with the fault text, since a use
    // count of 22 is too high to be drawn while 21 is not.
    for (int level = 0; level < 5; ++level)
        db->getRandomQuestionFromPack(level, 7, {*this, [&](const QuestionPtr& q) { note(std::to_string(q->id)); }}, 0,
                                      {*this, note});
    run(5);
    ASSERT_THAT(answers, ElementsAre("10", "14", "no question found for: lvl 3, pack 7", "12", "11"));
    // A twentieth of a second is three frames of the rig's clock.
    EXPECT_NEAR(times[1] - times[0], 1.0 / 20, 1e-6);
}

TEST_F(Questions, ADrawThatFailsOrHasLostItsScreenStillReleasesTheNext) {
    ship({{.id = 1, .pack1Id = 7}});
    start();
    // Makes the first draw fail while the other two are still waiting.
    stored().execute("ALTER TABLE Question RENAME TO Hidden");
    engine::Scope screen;
    std::optional<QuestionPtr> question;
    db->getRandomQuestionFromPack(0, 7, {*this, [] { ADD_FAILURE(); }});
    db->getRandomQuestionFromPack(0, 7, into(question));
    db->getRandomQuestionFromPack(0, 7, {screen, [] { ADD_FAILURE(); }});
    // The newest request is next in line, but its owner is gone. It must stay silent and still let
    // the one before it run.
    screen.reset();
    // A single frame, so that only the first draw meets the missing table.
    runtime.advance(FRAME_SECONDS);
    EXPECT_THAT(takeUncaught(), ElementsAre(HasSubstr("no such table")));

    stored().execute("ALTER TABLE Hidden RENAME TO Question");
    run(0.3);
    EXPECT_TRUE(question);
}

TEST_F(Questions, AMissingQuestionGoesToTheFaultOrElseToTheErrorLog) {
    ship({{.id = 1}});
    start();
    std::optional<QuestionPtr> found;
    // The outer optional tells whether the callback ran, the inner one whether it brought an SQL
    // error. A missing row is a fault without an error.
    std::optional<std::optional<engine::sql::Error>> fault;
    db->getQuestion(2, {}, into(fault));
    db->getQuestion(1, into(found));
    db->getQuestion(3, {});
    run(0.3);

    ASSERT_TRUE(fault);
    EXPECT_FALSE(*fault);
    EXPECT_TRUE(found);
    // With no fault callback, the same case is raised as an uncaught error and logged.
    EXPECT_THAT(takeUncaught(), ElementsAre("Database error:null null"));
    EXPECT_THAT(logged, ElementsAre("Database error:"));
}

TEST_F(Questions, WritesThatMeetABusyStatementAllArrive) {
    const auto question = std::make_shared<QuestionVO>(QuestionVO{.id = 1, .pack1Id = 7, .pack2Id = 8});
    ship({*question});
    shipped().execute("INSERT INTO Pack(id) VALUES (7), (8), (9)");
    start();
    db->raiseQuestionCount(question); // No pack is cached yet, so none counts this one.
    read(&AndroidDatabase::getAllPackages);

    // No time passes between these calls, so later ones meet a statement that is still running and
    // have to wait for it. The question ends at 1 + 2 = 3 uses, packs 7 and 8 at 2 each, and pack
    // 9 at 0.
    db->raiseQuestionCount(question);
    db->raiseQuestionCount(question);
    db->setQuestionResult(question, -1);
    for (int id = 2; id <= 4; ++id)
        db->addQuestion({.id = id}, {});
    run(2);

    EXPECT_THAT(
        rowsOf<QuestionData>(),
        ElementsAre(QuestionVO{.id = 1, .pack1Id = 7, .pack2Id = 8, .useCount = 3, .answerResult = -1}, _, _, _));
    const auto used = [](int count) { return Field(&PackVO::useCount, count); };
    EXPECT_THAT(rowsOf<PackData>(), ElementsAre(used(2), used(2), used(0)));
}

TEST_F(Questions, AnUpdateKeepsWhatThePlayerDidWithAStoredQuestionWhetherItComesAsChangedOrAsNew) {
    // Rows 1 to 3 are stored, each played, and come back from the server by one of the three writes.
    const auto played = [](int id) {
        return QuestionVO{.id = id, .languageId = 1, .text = "old", .pack1Id = 7, .useCount = 4, .answerResult = 1};
    };
    const auto fromServer = [](int id) {
        // Values are given by position, so this line must follow any change in the order of the
        // fields.
        return QuestionVO{id, 3, "text", "right", 5, 8, 9, "author", 77, "b", "c", "d", 0, "info", 0};
    };
    const auto fresh = [](int id) {
        return QuestionVO{.id = id, .languageId = 3, .text = "new", .useCount = 2, .answerResult = -1};
    };
    ship({played(1), played(2), played(3), {.id = 9}});
    start();
    db->updateQuestion(fromServer(1), {});
    // There is no row 6, and an update does not create one.
    db->updateQuestion(fromServer(6), {});
    db->addQuestion(fromServer(2), {});
    db->addQuestion(fresh(4), {});
    db->addMultipleQuestions({fromServer(3), fresh(5)}, {});
    db->deleteQuestion(9, {});
    run(1);

    std::vector<QuestionVO> expected;
    for (int id = 1; id <= 3; ++id) {
        QuestionVO merged = fromServer(id);
        // These three fields stay as stored; the rest comes from the server.
        merged.languageId = 1;
        merged.useCount = 4;
        merged.answerResult = 1;
        expected.push_back(merged);
    }
    expected.push_back(fresh(4));
    expected.push_back(fresh(5));
    EXPECT_EQ(rowsOf<QuestionData>(), expected) << "a new question is stored whole; a change without a row is lost";
}

TEST_F(Questions, ALargeBatchComesBackUnchanged) {
    ship({{.id = 1, .useCount = 9}});
    start();
    std::vector<QuestionVO> batch;
    // The text tries quotes, a comment mark, a backslash, a colon and accented letters. "007" must
    // remain text and not turn into 7, and an empty answer must stay empty.
    for (int id = 1; id <= 600; ++id)
        batch.push_back({.id = id,
                         .text = R"(Žluťoučký'); DROP TABLE Question; -- "\ :id)",
                         .correctAnswer = "007",
                         .answer2 = ""});
    int calls = 0;
    db->addMultipleQuestions(batch, counting(calls));
    run(0.1);
    EXPECT_EQ(calls, 1);
    // Row 1 existed before, so its use count survives the batch.
    batch[0].useCount = 9;
    EXPECT_TRUE(rowsOf<QuestionData>() == batch);
    // A batch of one question is refused at the call itself; addQuestion takes single ones.
    EXPECT_THROW(db->addMultipleQuestions({{.id = 1}}, {}), std::invalid_argument);
}

TEST_F(Questions, AFailedInsertLosesNoRow) {
    const std::vector<QuestionVO> old{{.id = 1, .text = "old"}, {.id = 2, .text = "old"}};
    ship(old);
    start();
    // Row 1 of the batch would go in and row 2 is refused, so the old row 1 must come back with
    // the rollback.
    refuseInsert("Question", 2);
    int calls = 0;
    int faults = 0;
    db->addMultipleQuestions({{.id = 1}, {.id = 2}}, counting(calls), {*this, counting(faults)});
    db->addQuestion({.id = 2}, {*this, counting(calls)}, {*this, counting(faults)});
    run(0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(faults, 2);
    EXPECT_EQ(rowsOf<QuestionData>(), old);
}

} // namespace
} // namespace quorvane
