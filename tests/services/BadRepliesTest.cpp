/*
 * Answers a batch of game server and backend calls with one bad reply and checks that as many
 * outcomes come back as calls were made. The test parameter supplies the status and body, which
 * the scripted server then gives to all requests. The calls share two counters, one for success
 * and one for failure, and are started together before the clock runs on. The player's coins are
 * compared too, since a bad reply must leave them alone.
 */
#include "flx/Challenge.h"
#include "network/ModelService.h"
#include "tests/rig/GameRig.h"

namespace quorvane {
namespace {

struct BadReply {
    const char* name;
    int status;
    const char* body;

    // Googletest takes the test's name from here by way of PrintToStringParamName, so names must
    // be unique and hold only letters, digits and underscores.
    friend void PrintTo(const BadReply& reply, std::ostream* out) { *out << reply.name; }
};

/// Stands in for whichever callback a call takes, and counts how often it is called.
struct Counter {
    const engine::Owner& owner;
    int& count;

    template <class... Args>
    operator engine::Callback<Args...>() const {
        // The capture binds to the test's own int, not to this Counter, so the callback may
        // outlive the Counter that made it.
        return {owner, [&count = count] { ++count; }};
    }
};

class BadReplies : public GameRig, public testing::WithParamInterface<BadReply> {};

TEST_P(BadReplies, EveryCallOfTheGameServerAndTheBackendEndsOnce) {
    options.serverUrl = scripted.url();
    start();
    scripted.answerAll(GetParam().status, GetParam().body);

    int successes = 0;
    int failures = 0;
    const Counter ok{*this, successes};
    const Counter failed{*this, failures};
    ModelService& server = game().modelService();
    server.getAllPacks(ok, failed);
    server.getUpdatedQuestionsFromPack(7, 0, ok, failed);
    server.getQuestionBatch({1}, ok, failed);
    server.postUsageLog(std::nullopt, ok, failed);
    server.getAllUserSubmitted("me", ok, failed);
    server.getRandomSubmitted("me", ok, failed);
    server.getSubmittedState(ok, failed);
    server.getDuplicates({}, ok, failed);
    server.postSubmittedQuestion({}, ok, failed);
    server.postCloseSubmitted(1, std::nullopt, ok, failed);
    server.postQuestionEval(1, "spam", "me", std::nullopt, ok, failed);
    server.getAllUserFlagged("me", ok, failed);
    server.postFlaggedQuestions({}, ok, failed);
    server.postCloseFlagged(1, std::nullopt, ok, failed);
    server.getPlayerInfo("me", ok, failed);
    server.getRandomPlayer(ok, failed);
    server.getUserByFacebookId("1", ok, failed);
    server.postPlayerUpdate("me", true, ok, failed);
    server.postPlayerFacebook("me", "1", ok, failed);
    server.postPushToken("me", "token", Platform::ANDROID, ok, failed);
    server.postNotifyUser("you", true, ok, failed);
    server.postPokeUser("you", ok, failed);
    server.getAd(ok, failed);

    const int coins = user().coins;
    kits::Backend& backend = game().backend();
    Challenge challenge;
    backend.save(user(), ok, failed);
    backend.save(challenge, ok, failed);
    backend.refresh(ok, failed);
    backend.load<BrainUser>("0123456789abcdef", ok, failed);
    backend.query<Challenge>({}, ok, failed);
    backend.loginWithKey("1", ok, failed);
    backend.loginWithEmail("me@example.com", ok, failed);
    // A hanging server ends a call only through its timeout, so the clock must run past the
    // longest one.
    run(150);

    // 23 calls above go to the server and 7 to the backend, so a refusal has to give 0 + 30. A
    // call added to either group has to raise its number here.
    EXPECT_EQ(successes + failures, 23 + 7);
    EXPECT_EQ(user().coins, coins);
    // A call that reads nothing from its reply has no reason to mind the types in it.
    if (std::string_view(GetParam().name) != "WrongTypes") {
        EXPECT_EQ(successes, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, BadReplies,
                         testing::Values(BadReply{"Refusal", 401, R"({"error": "no"})"},
                                         BadReply{"Hang", ScriptedServer::HANG, ""}, BadReply{"ServerError", 500, ""},
                                         BadReply{"CutOff", 200, R"({"id": 1, "packs": [{)"},
                                         BadReply{"WrongTypes", 200,
                                                  R"({"id": [], "packs": [{"id": "x"}], "records": 3, "coins": "many",
                                                      "open": {}, "ban": "x", "newQuestions": [7]})"}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace quorvane
