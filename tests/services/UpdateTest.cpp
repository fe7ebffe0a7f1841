/*
 * Runs the update of questions from the scripted server into the real local store and checks what
 * was asked, what was stored and what the player sees. The fixture starts the game with one pack,
 * numbered 7, and each test then scripts the question replies and opens the update scene. The
 * stored time of the last update links the tests: it may move on only after an update that fully
 * succeeded, since the next request is built on it.
 */
#include "core/LocalKey.h"
#include "db/IQuorvaneDatabase.h"
#include "engine/sql/Database.h"
#include "scene/UpdateScene.h"
#include "tests/rig/GameRig.h"

using namespace support;
using testing::ElementsAre;
using testing::StartsWith;

namespace quorvane {
namespace {

class UpdateTest : public GameRig {
protected:
    void SetUp() override {
        // Scripted before the start, so that the list of packs is there whenever the game first
        // asks for it.
        scripted.answer("/cz/packs", 200, R"({"packs": [{"id": 7, "name": "Basics", "questionsCount": 2}]})");
        startScripted();
        enterGame();
    }

    void update() {
        game().show<UpdateScene>();
        runUntil("TitleScene");
    }

    // Opens the game's own file a second time, with the game's key, so that a test can plant
    // triggers and rows behind its back.
    engine::sql::Database database() const {
        return engine::sql::Database(folder.path() / "database.db", {.key = game().getEncryptionKey()});
    }

    /// Null when there is no such question.
    QuestionPtr stored(int id) {
        std::optional<QuestionPtr> question;
        // The failure is swallowed, so a question that is missing leaves the optional empty and
        // the answer is null.
        game().db().getQuestion(id, into(question), {*this, [] {}});
        run(0.2);
        return question.value_or(nullptr);
    }

    /// What the next update would ask for.
    std::string nextRequest() {
        scripted.answer("/cz/questions", 200);
        update();
        // The question mark keeps out the usage logs, whose path also begins with /cz/questions.
        return scripted.requests("/cz/questions?").back();
    }

    void dismissError(const std::string& text) {
        EXPECT_THAT(look().texts(ofClass("ErrorDialog")), ElementsAre(text));
        request({{"do", "tap"}, {"x", 5}, {"y", 5}}); // A tap beside the dialog must not strand the player.
        run(1);
        request({{"do", "key"}, {"name", "back"}});
        runUntil("TitleScene");
        // A failed update must leave the time at 0, or the next one would skip what was missed.
        EXPECT_EQ(game().settings().lastQuestionUpdate, 0);
    }
};

TEST_F(UpdateTest, NewChangedAndDeletedQuestionsReachTheStore) {
    // The player owns a pack the server's list does not name; it is asked for as well, and from
    // the beginning.
    user().packs = {7, 99};
    scripted.answer("/cz/questions", 200, R"({"newQuestions": [{"id": 900001, "difficultyLevel": 6}, {"id": 900002},
                                                              {"id": 900003}]})");
    update();
    EXPECT_THAT(scripted.requests("/cz/questions?"),
                ElementsAre("GET /cz/questions?since=0&packId=99", testing::EndsWith("&packId=7")));
    // The server sent 6, which is stored as 5.
    EXPECT_EQ(stored(900001)->difficultyLevel, 5);
    EXPECT_GE(game().settings().lastQuestionUpdate, *options.clockStart);

    scripted.answer("/cz/questions", 200, R"({"newQuestions": [{"id": 900004}], "deletedQuestions": [900002],
                                              "updatedQuestions": [{"id": 900003, "text": "Changed?"}]})");
    update();
    // Only the leading digits are compared, as the rest depend on how long the game had run by the
    // first update.
    EXPECT_THAT(scripted.requests("/cz/questions?").back(), StartsWith("GET /cz/questions?since=17500000"));
    EXPECT_FALSE(stored(900002));
    EXPECT_EQ(stored(900003)->text, "Changed?");
    EXPECT_TRUE(stored(900004));
}

TEST_F(UpdateTest, AFailedWriteIsFetchedAgain) {
    // The trigger refuses one question of the two, so the other is stored and the update still
    // counts as failed.
    database().execute("CREATE TRIGGER full BEFORE INSERT ON Question WHEN NEW.id = 900002 "
                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    scripted.answer("/cz/questions", 200, R"({"newQuestions": [{"id": 900001}, {"id": 900002}]})");
    update();
    EXPECT_TRUE(stored(900001));
    EXPECT_EQ(game().settings().lastQuestionUpdate, 0);
    const std::string first = scripted.requests("/cz/questions?").at(0);
    // The same address, down to its since value, shows that both questions are asked for again.
    EXPECT_EQ(nextRequest(), first);
}

TEST_F(UpdateTest, AStoreThatCannotWriteThePacksDoesNotStrandThePlayer) {
    database().execute("CREATE TRIGGER full BEFORE UPDATE ON Pack BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    expectedErrors = 1;
    update();
    EXPECT_EQ(game().settings().lastQuestionUpdate, 0);
}

TEST_F(UpdateTest, TheUsageLogOfAPackPlayedThroughIsSentUntilItIsAccepted) {
    // One question is marked -1 and the other 1; the log below reports them as r 0 and r 1.
    database().execute("UPDATE Pack SET useCount = 3;"
                       "INSERT INTO Question (id, pack1Id, answerResult) VALUES (900001, 7, -1), (900002, 7, 1)");
    // The first log is refused and so sent again, the second is accepted, and the third update has
    // none to send. That makes two logs in three updates, and each update still asks for its
    // questions.
    for (const int status : {500, 200, 200}) {
        scripted.answer("/cz/questions/usage/", status);
        update();
    }
    const std::string log = R"(POST /cz/questions/usage/ [{"id":900001,"r":0},{"id":900002,"r":1}])";
    EXPECT_THAT(scripted.requests("/cz/questions/usage/"), ElementsAre(log, log));
    EXPECT_EQ(scripted.requests("/cz/questions?").size(), 3u);
}

TEST_F(UpdateTest, AFailureIsExplainedAndTheGameGoesOn) {
    scripted.answer("/cz/packs", 500);
    game().show<UpdateScene>();
    run(2);
    dismissError(Game::text(LocalKey::UPDATE_QUESTIONS_FAILED) + " (HTTP 500)");
}

TEST_F(UpdateTest, ASilentServerTimesOutAfterFortySeconds) {
    scripted.answer("/cz/questions", ScriptedServer::HANG);
    game().show<UpdateScene>();
    run(4);
    shot("update-first-picture");
    run(6);
    shot("update-second-picture");
    // This brings the wait to 39 s, just short of the limit; the 3 s below carry it to 42 s, past
    // it.
    run(29);
    EXPECT_FALSE(look().has(ofClass("ErrorDialog")));
    run(3);
    shot("update-timeout");
    dismissError(Game::text(LocalKey::UPDATE_QUESTIONS_FAILED) + " (Timeout)");
}

TEST_F(UpdateTest, OnlyCancelLeavesASlowDownload) {
    scripted.answer("/cz/questions", ScriptedServer::HANG);
    game().show<UpdateScene>();
    run(2);
    request({{"do", "key"}, {"name", "back"}});
    run(2);
    // The text is still there after the back key, so the key has not left the scene.
    EXPECT_TRUE(look().has(withText(Game::text(LocalKey::UPDATING_QUESTIONS_FROM_PACKS) + "\nBasics")));
    tap(withText(Game::text(LocalKey::CANCEL)));
    run(1.1);
    EXPECT_EQ(look().screen, "TitleScene");

    // Longer than the 40 s timeout, to show that the abandoned request raises no dialog later.
    run(45);
    EXPECT_FALSE(look().has(ofClass("ErrorDialog")));
    EXPECT_EQ(game().settings().lastQuestionUpdate, 0);
}

} // namespace
} // namespace quorvane
