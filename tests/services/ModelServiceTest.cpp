/*
 * Checks the calls of the model service against two kinds of server, and the responders that
 * decode the replies on their own. The tests against the companion server go through ask() and
 * tell(), which make a call, let the clock run briefly and demand success; their steps build on
 * each other, as ids from one reply go into the next call. The scripted server serves for what a
 * real one would not do on demand, such as staying silent. The responder tests feed in reply texts
 * directly and collect the outcome.
 */
#include "network/ModelService.h"
#include "db/vo/Ct_SubmittedStateVO.h"
#include "flx/Challenge.h"
#include "network/responder/Responders.h"
#include "network/serialize/Serializer.h"
#include "tests/rig/GameRig.h"

using testing::ElementsAre;

namespace quorvane {
namespace {

class ModelServiceTest : public GameRig {
protected:
    static ModelService& service() { return game().modelService(); }

    /// Makes a call that has to succeed, and answers its value.
    template <class Value, class... Parameters, class... Arguments>
    Value ask(void (ModelService::*call)(Parameters...), const Arguments&... arguments) {
        // Owned by this call, so that a reply that comes after it has returned writes into nothing.
        engine::Scope reply;
        // Stays empty unless the call succeeds, and value() then throws, which ends the test at
        // this call instead of letting it go on with a made-up value.
        std::optional<Value> value;
        (service().*call)(arguments..., into(value, &reply), unexpected());
        run(0.1);
        return value.value();
    }

    // The counterpart of ask() for calls whose success carries no value: a flag shows that the
    // success callback ran.
    template <class... Parameters, class... Arguments>
    void tell(void (ModelService::*call)(Parameters...), const Arguments&... arguments) {
        engine::Scope reply;
        bool done = false;
        (service().*call)(arguments..., {reply, [&done] { done = true; }}, unexpected());
        run(0.1);
        EXPECT_TRUE(done);
    }

    // Tied to the fixture and not to the scope of one call, so a failure that comes after ask() or
    // tell() has returned is still reported.
    ModelService::Failure unexpected() {
        return {*this,
                [](const FaultReason& reason) { ADD_FAILURE() << service().lastUrl() << ": " << reason.message; }};
    }
};

TEST_F(ModelServiceTest, TheCompanionServerUnderstandsTheCallsAboutQuestions) {
    start();
    const std::string me = user().id;
    EXPECT_FALSE(ask<std::vector<PackPtr>>(&ModelService::getAllPacks).empty());
    std::optional<UpdateQResponse> changes;
    service().getUpdatedQuestionsFromPack(7, 0, {*this, [&](UpdateQResponse&& reply) { changes = std::move(reply); }},
                                          unexpected());
    run(0.1);
    // The first question of pack 7 serves as the sample for the rest of the test; value() and at()
    // throw if the server sent none.
    const QuestionVO known = changes.value().newQuestions.at(0);
    EXPECT_EQ(*ask<std::vector<QuestionPtr>>(&ModelService::getQuestionBatch, std::vector{known.id}).at(0), known);
    // The log has to be accepted both with an answer in it and with none at all.
    tell(&ModelService::postUsageLog, IQuorvaneDatabase::UsageLog({{known.id, 1}}));
    tell(&ModelService::postUsageLog, std::nullopt);

    QuestionSubmittedVO question{0, known.text, known.correctAnswer, "b & c", "d", "e", me, 1};
    EXPECT_TRUE(ask<bool>(&ModelService::getSubmittedState));
    EXPECT_THAT(ask<std::vector<std::string>>(&ModelService::getDuplicates, question), testing::Contains(*known.text));
    const int submission = ask<int>(&ModelService::postSubmittedQuestion, question);
    // A submission read back has -1 as its own id, the server's number in serverId and the state
    // of a question that was sent, so the expected object is changed to match.
    question.id = -1;
    question.serverId = submission;
    question.state = Ct_SubmittedStateVO::SEND.stateId;
    EXPECT_THAT(ask<SubmittedList>(&ModelService::getAllUserSubmitted, me).submittedQuestions, ElementsAre(question));

    // The player judges another's question: their own is never handed out.
    const std::string author = introduceAnotherPlayer("Author");
    // A copy, so that the player's own submission stays as it was and only the author differs.
    QuestionSubmittedVO othersQuestion = question;
    othersQuestion.playerId = author;
    ASSERT_EQ(sendFromAnotherInstallation(author, "POST", "/api/cz/submittedQuestions",
                                          nlohmann::json::parse(Serializer::serialize(othersQuestion))),
              200);
    const int others = ask<QuestionSubmittedVO>(&ModelService::getRandomSubmitted, me).id;
    EXPECT_NE(others, submission);
    tell(&ModelService::postQuestionEval, others, "rephrase", me, "Better?");

    const int report = ask<int>(&ModelService::postFlaggedQuestions,
                                QuestionFlaggedVO{.text = "Typo", .questionId = known.id, .playerId = me, .type = 1});
    EXPECT_EQ(ask<FlaggedList>(&ModelService::getAllUserFlagged, me).flaggedQuestions.at(0).serverId, report);

    // Neither has been decided, so the server finds both and refuses to close them.
    std::optional<FaultReason> submissionOpen, reportOpen;
    // The success callback is left empty because only the refusal counts. If the server did close
    // the entry, the optional would stay empty and value() below would throw.
    service().postCloseSubmitted(submission, me, {}, into(submissionOpen));
    service().postCloseFlagged(report, me, {}, into(reportOpen));
    run(0.1);
    EXPECT_EQ(submissionOpen.value().status, 409);
    EXPECT_EQ(reportOpen.value().status, 409);
}

TEST_F(ModelServiceTest, TheCompanionServerUnderstandsTheCallsAboutPlayers) {
    using Id = ModelService::OptionalText;
    start();
    const std::string me = user().id;
    // Asked before another player is introduced, so there is nobody to draw, and that is a success
    // without a value.
    EXPECT_EQ(ask<Id>(&ModelService::getRandomPlayer), std::nullopt);

    // Only a login with the social account links it; a guest has none.
    std::optional<FaultReason> refused;
    service().postPlayerFacebook(me, "12345", {}, into(refused));
    run(0.1);
    EXPECT_EQ(refused.value().status, 403);
    EXPECT_EQ(ask<Id>(&ModelService::getUserByFacebookId, "12345"), std::nullopt);

    const std::string opponent = introduceAnotherPlayer("Opponent");
    Challenge duel;
    // The challenge names the opponent as its owner, which is what hands it over. It has to be
    // stored before the calls below, as they depend on it.
    duel.ownerId = opponent;
    duel.numRounds = 1;
    bool saved = false;
    game().backend().save(duel, {*this, [&] { saved = true; }},
                          {*this, [](const kits::BackendError& error) { ADD_FAILURE() << error.message; }});
    run(0.1);
    ASSERT_TRUE(saved);
    // What the game says after handing a challenge over, which only an opponent may say.
    tell(&ModelService::postPlayerUpdate, opponent, true);
    tell(&ModelService::postNotifyUser, opponent, true);
    tell(&ModelService::postPokeUser, opponent);

    // The opponent hands one back; the player reads that it waits, and says so no more once they have seen it.
    ASSERT_EQ(sendFromAnotherInstallation(opponent, "PUT", "/backend/cz/challenges/" + opponent,
                                          {{"ownerId", me}, {"numRounds", 1}}),
              200);
    EXPECT_EQ(ask<PlayerInfo>(&ModelService::getPlayerInfo, me).waitingChallenges, true);
    // Only this call withdraws the mark; reading the player's info above has not done so.
    tell(&ModelService::postPlayerUpdate, me, false);
    EXPECT_EQ(ask<PlayerInfo>(&ModelService::getPlayerInfo, me).waitingChallenges, false);
}

TEST_F(ModelServiceTest, AnIdStaysOneSegmentOfThePath) {
    startScripted();
    // Slashes, question mark, equals sign and hash are escaped while the dots stay. Unescaped,
    // this id would lead to /cz/packs with a query behind it.
    ask<PlayerInfo>(&ModelService::getPlayerInfo, "../packs?x=1#");
    EXPECT_THAT(scripted.requests("/cz/players/."), ElementsAre("GET /cz/players/..%2Fpacks%3Fx%3D1%23"));
}

TEST_F(ModelServiceTest, EachCallHasItsOwnTimerAndACancelledOneHearsOnlyThat) {
    startScripted();
    scripted.answer("/cz/players/slow", ScriptedServer::HANG);
    std::optional<FaultReason> slow, cancelled;
    std::optional<bool> open;
    service().getPlayerInfo("slow", {}, into(slow));
    service().getSubmittedState(into(open), unexpected());
    // This has to be the last call made, as cancelLastCall() goes by that order and must not touch
    // the two before it.
    service().getUserByFacebookId("1", {*this, [] { ADD_FAILURE(); }}, into(cancelled));
    service().cancelLastCall();

    // The silent call is still open at 7.9 s and has ended at 8.1 s, while the one made after it
    // was answered long before. Its timeout must not end the cancelled call, whose own timer runs
    // longer.
    run(7.9);
    EXPECT_TRUE(open);
    EXPECT_FALSE(slow);
    run(0.2);
    EXPECT_EQ(slow.value().message, "Timeout");
    EXPECT_FALSE(cancelled);
    // The cancelled call does not end at once and its success is never heard, but its timer still
    // reports the timeout by 38.1 s.
    run(30);
    EXPECT_EQ(cancelled.value().message, "Timeout");
}

/// Answers the failure's message, or "ok".
template <class Responder>
std::string outcomeOf(const std::string& reply) {
    engine::Scope owner;
    // Outcomes are appended and not assigned, so a responder that let the later fault through
    // would give "oka second outcome" and fail the comparison with "ok".
    std::string outcome;
    Responder responder({owner, [&] { outcome += "ok"; }},
                        {owner, [&](const FaultReason& reason) { outcome += reason.message; }});
    responder.result(reply);
    responder.fault({FaultReason::Kind::Timeout, "a second outcome"});
    return outcome;
}

TEST(ResponderTest, AReplyOfTheWrongShapeIsAFailure) {
    for (const char* reply : {"", "null", "[]", "{} x", R"({"packs": 3})", R"({"packs": [null]})"})
        EXPECT_NE(outcomeOf<PackResponder>(reply), "ok") << reply;
    // A missing list is accepted, while the loop above refuses one of the wrong type or with a
    // null in it.
    EXPECT_EQ(outcomeOf<PackResponder>("{}"), "ok");
    EXPECT_EQ(outcomeOf<QuestionsArrayResponder>("null"), "ok");
    EXPECT_NE(outcomeOf<UpdateQuestionsResponder>(R"({"deletedQuestions": [{}]})"), "ok");
    // Both texts are the same empty object in JSON, so it is the exact text "{}" that stands for
    // no data; one space inside makes it an ordinary reply.
    EXPECT_EQ(outcomeOf<SubmittedResponder>("{}"), "no-data");
    EXPECT_EQ(outcomeOf<SubmittedResponder>("{ }"), "ok");
}

TEST_F(ModelServiceTest, APacksChangesAreDecodedAsideAndStillEndTheirCallOnce) {
    startScripted();
    std::string outcome;
    const auto responder = std::make_shared<UpdateQuestionsResponder>(
        UpdateQuestionsResponder::Success{
            *this, [&](UpdateQResponse&& changes) { outcome += std::to_string(changes.deletedQuestions.size()); }},
        UpdateQuestionsResponder::Failure{*this, [&](const FaultReason& reason) { outcome += reason.message; }});
    engine::Worker decoder;
    // With a worker the reply is only taken in here; its outcome is delivered once the clock runs,
    // which is why outcome is still empty further down.
    responder->result(R"({"deletedQuestions": [4, 5]})", decoder);
    // The timer of the call must not fire while the reply is being decoded.
    EXPECT_TRUE(responder->hasBeenCalled());
    responder->fault({FaultReason::Kind::Timeout, "Timeout"});
    EXPECT_EQ(outcome, "");
    run(0.1);
    // The 2 is the number of deleted questions. A timeout let through would have put its message
    // in front.
    EXPECT_EQ(outcome, "2");
}

TEST(ResponderTest, ConfirmedSettlesAReportButNotASubmission) {
    const std::string list =
        R"([{"state": "waiting"}, {"state": "rejected"}, {"state": "accepted"}, {"state": "confirmed"}, {"state": 4}])";
    engine::Scope owner;
    std::vector<int> states;
    const auto collect = [&](const auto& contributions) {
        for (const auto& contribution : contributions)
            states.push_back(contribution.state);
    };
    FlaggedResponder({owner, [&](const FlaggedList& reply) { collect(reply.flaggedQuestions); }})
        .result(R"({"flaggedQuestions": )" + list + "}");
    SubmittedArrayResponder({owner, [&](const SubmittedList& reply) { collect(reply.submittedQuestions); }})
        .result(R"({"submittedQuestions": )" + list + "}");
    // The first five are the reports, the last five the submissions. "confirmed" gives 4 in a
    // report, like "accepted", but 3 in a submission, and the number 4 in place of a word gives 3
    // in both.
    EXPECT_THAT(states, ElementsAre(2, 5, 4, 4, 3, 2, 5, 4, 3, 3));
}

} // namespace
} // namespace quorvane
