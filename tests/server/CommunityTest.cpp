/*
 * Follows players' questions and flags from sending, through votes, to a moderator's decision and
 * the author's closing of them. Players act through HTTP requests to the running server, while
 * decisions come from the command-line program working on the same data folder, or directly
 * through moderate(). The tests then read the outcome back over HTTP, so they also show that the
 * running server sees what another process has written. Ids count up from 1 in a new fixture,
 * which is why some tests name them outright.
 */
#include "tests/server/ServerTest.h"

#include <cstdio>

namespace server::test {

using testing::HasSubstr;

class CommunityTest : public ServerTest {
protected:
    int submit(const Device& author, const std::string& text) {
        return game(author).post("/submittedQuestions", submission(author.playerId, text)).json().at("id");
    }

    Reply flag(const Device& player) {
        // The escape byte in the text is there for the flags command, which prints a blank in its
        // place. With the blank that follows it, the listing shows two.
        return game(player).post(
            "/flaggedQuestions",
            {{"text", "Chybí\x1b čárka"}, {"questionId", 2}, {"playerId", player.playerId}, {"type", 1}});
    }

    int vote(int id, const Device& corrector) {
        const Json body{{"type", "rephrase"}, {"playerId", corrector.playerId}, {"altText", "Létá tučňák?"}};
        return game(corrector).post("/submittedQuestions/eval/" + std::to_string(id), body).status;
    }

    // Gives 0 when nothing is left to hand out, because the server then replies with an empty
    // object.
    int handedTo(const Device& corrector) {
        return game(corrector).get("/submittedQuestions/toeval/" + corrector.playerId).json().value("id", 0);
    }

    /// Runs the real program on the player's folder that holds the running server's data.
    Reply operate(const std::string& arguments) {
        // The shell splits the arguments, so a caller must quote a value that holds blanks. Error
        // output joins standard output, so the body holds error messages too.
        const std::string command = "'" SERVER_PROGRAM "' " + arguments + " --data-dir '" + folder.string() + "' 2>&1";
        FILE* output = popen(command.c_str(), "r");
        std::string text;
        // The character stays an int until it is compared, so that a byte of 0xFF is not taken for
        // EOF.
        for (int character = 0; (character = std::fgetc(output)) != EOF;)
            text += static_cast<char>(character);
        const int status = pclose(output);
        return {WEXITSTATUS(status), text};
    }

    const Device ann = install("Ann");
    const Device bob = install("Bob");
};

TEST_F(CommunityTest, ASubmissionGoesFromItsAuthorThroughAVoteIntoAPack) {
    submit(ann, "Umí tučňák létat?");
    vote(1, bob);
    EXPECT_THAT(operate("submissions").body, HasSubstr("vote: rephrase by " + bob.playerId + ": Létá tučňák?"));
    // An undecided submission cannot be closed; the same request succeeds further down, once it is
    // accepted.
    EXPECT_EQ(game(ann).send("POST", "/submittedQuestions/close/1").status, 409);

    // Neither failed attempt may decide the submission, or the valid one after them would be
    // refused.
    EXPECT_EQ(operate("accept-submission 1 --pack 99 --level 3").status, 1);
    EXPECT_EQ(operate("accept-submission 1 --pack 8 --level 7").status, 1);
    EXPECT_EQ(operate("accept-submission 1 --pack 8 --level 3 --text 'Létá tučňák?'").status, 0);
    EXPECT_EQ(operate("reject-submission 1 --reason Pozdě").body,
              "quorvane-server: Submission 1 is already accepted\n");

    const Json added = game().get("/questions?packId=8&since=" + std::to_string(now)).json()["newQuestions"];
    ASSERT_EQ(added.size(), 1U);
    EXPECT_EQ(added[0]["text"], "Létá tučňák?");
    EXPECT_EQ(added[0]["difficultyLevel"], 3);

    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(game(ann).send("POST", "/submittedQuestions/close/1").status, 200);
    // The moderator's wording went into the pack only; the author's own list keeps the text as it
    // was sent.
    Json expected = submission(ann.playerId, "Umí tučňák létat?");
    expected.update({{"id", 1}, {"state", "accepted"}, {"rejectReason", nullptr}, {"isClosed", true}});
    EXPECT_EQ(game(ann).get("/submittedQuestions/" + ann.playerId).json()["submittedQuestions"],
              Json::array({expected}));

    catalogue["questions"].erase(0);
    writeCatalogue();
    EXPECT_EQ(pluck(game().get("/packs").json()["packs"], "questionsCount"), "[1, 3]"_json)
        << "a new catalogue keeps the accepted question";
}

TEST_F(CommunityTest, FlagsAreDecidedAndClosed) {
    flag(ann);
    flag(ann);
    flag(bob);
    EXPECT_THAT(operate("flags").body, HasSubstr("Kolik nohou má pavouk?\n  typo: Chybí  čárka\n"));
    operate("accept-flag 1");
    operate("reject-flag 2 --reason 'Je to správně'");
    // Closes only the rejected flag, so isClosed differs between Ann's two and shows that closing
    // one leaves the other alone.
    game(ann).send("POST", "/flaggedQuestions/close/2");

    const Json flags = game(ann).get("/flaggedQuestions/" + ann.playerId).json()["flaggedQuestions"];
    EXPECT_EQ(pluck(flags, "state"), R"(["accepted", "rejected"])"_json);
    EXPECT_EQ(pluck(flags, "rejectReason"), R"([null, "Je to správně"])"_json);
    EXPECT_EQ(pluck(flags, "isClosed"), "[false, true]"_json);
    // Bob's flag, the third, is the one still undecided.
    EXPECT_THAT(operate("flags").body, HasSubstr("Waiting flags: 1"));
}

TEST_F(CommunityTest, ACorrectorGetsNeitherTheirOwnNorAVotedNorTheLastOne) {
    const int own = submit(bob, "Vlastní?");
    const int first = submit(ann, "První?");
    const int second = submit(ann, "Druhá?");
    const int decided = submit(ann, "Zamítnutá?");
    moderate([&](Moderation& moderation) { moderation.reject(Contribution::Submission, decided, "Ne"); });

    // With two candidates and the last one held back, the draws must alternate: after first comes
    // second, then first again.
    int previous = handedTo(bob);
    for (int draw = 0; draw < 8; ++draw) {
        const int next = handedTo(bob);
        EXPECT_THAT((std::array{previous, next}), testing::UnorderedElementsAre(first, second));
        previous = next;
    }

    // The sum less the one handed out last gives the other: with ids 2 and 3, and 3 handed out
    // last, 5 - 3 = 2.
    const int other = first + second - previous;
    EXPECT_EQ(vote(other, bob), 200);
    EXPECT_EQ(vote(other, bob), 409);
    EXPECT_EQ(vote(own, bob), 403);
    // Nothing is left for Bob: one is his own, one he voted on, one is decided, and the last was
    // handed to him just before.
    EXPECT_EQ(game(bob).get("/submittedQuestions/toeval/" + bob.playerId).body, "{}");

    now += 3600;
    EXPECT_EQ(handedTo(bob), previous) << "a skipped one comes back on a later visit";
}

TEST_F(CommunityTest, ABanAndClosedSubmissionsAreReportedAndEnforced) {
    const int id = submit(bob, "Otázka?");
    flag(ann);
    EXPECT_EQ(operate("ban nobody").status, 1);
    operate("ban " + ann.playerId);
    EXPECT_EQ(game(ann).get("/players/" + ann.playerId).json()["ban"], true);
    EXPECT_EQ(game(ann).get("/flaggedQuestions/" + ann.playerId).json()["userIsBanned"], true);
    EXPECT_EQ(game(ann).post("/submittedQuestions", submission(ann.playerId, "Otázka?")).status, 403);
    EXPECT_EQ(flag(ann).status, 403);
    EXPECT_EQ(vote(id, ann), 403);

    operate("unban " + ann.playerId);
    operate("close-submissions");
    EXPECT_EQ(game().get("/submittedQuestions/state/").json()["open"], false);
    EXPECT_EQ(game(ann).post("/submittedQuestions", submission(ann.playerId, "Otázka?")).status, 403);

    operate("open-submissions");
    // The next id follows directly, so the submissions refused during the ban and the closure used
    // none up.
    EXPECT_EQ(submit(ann, "Otázka?"), id + 1);
}

TEST_F(CommunityTest, APlayerHasAsManyQuestionsAndFlagsWaitingAsTheGamesScreensAllow) {
    // Carol logs in with an account from a social session, while Ann is only installed and counts
    // as a guest. That is why the same flag request stops at 6 for Ann and at 15 for Carol.
    const Device carol = logInByKey(
        "Carol", bearer("/social", padded("CarolSocial")).post("/session", {{"name", "Carol"}}).json().at("userId"));
    // The text is the same each time, so a refusal comes from the number waiting and not from a
    // repeated question.
    const auto question = [this](const Device& author) {
        return game(author).post("/submittedQuestions", submission(author.playerId, "Létá tučňák?"));
    };
    const struct {
        std::string what;
        const Device& player;
        std::function<Reply(const Device&)> send;
        Contribution kind;
        int limit;
    } cases[] = {
        {"questions", carol, question, Contribution::Submission, 10},
        {"a guest's flags", ann, [this](const Device& player) { return flag(player); }, Contribution::Flag, 6},
        {"flags", carol, [this](const Device& player) { return flag(player); }, Contribution::Flag, 15},
    };
    for (const auto& [what, player, send, kind, limit] : cases) {
        int last = 0;
        for (int sent = 0; sent < limit; ++sent) {
            const Reply reply = send(player);
            ASSERT_EQ(reply.status, 200) << what << " " << sent;
            last = reply.json().at("id");
        }
        // Taken with the limit just reached, to show that the refused request stores nothing.
        const std::string before = dumpDatabase();
        EXPECT_EQ(send(player).status, 429) << what;
        EXPECT_EQ(dumpDatabase(), before) << what;
        // Bob sends one question and two flags over the three cases, well below a guest's limit.
        EXPECT_EQ(send(bob).status, 200) << what << ": another player's count is their own";
        // Rejecting the last one frees a single place: of 10 questions 9 still wait, so one more
        // is accepted.
        moderate([&](Moderation& moderation) { moderation.reject(kind, last, "Ne"); });
        EXPECT_EQ(send(player).status, 200) << what << ": a decided one waits no more";
    }
}

} // namespace server::test
