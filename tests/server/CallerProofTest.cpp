/*
 * Makes the calls that act for a player from callers who are not that player, and checks that they
 * are refused and change nothing. A caller without an installation gets 401, an installation of
 * the wrong player 403. The tests store what the calls need, compare database dumps around the
 * refused attempts, and only then let the rightful player make calls that succeed, since those do
 * change the database. The last two tests poll the push service to see what the accepted
 * notifications say and how often they may be sent.
 */
#include "tests/server/ServerTest.h"

#include "engine/runtime/Unicode.h"
#include "engine/sql/Database.h"
#include "server/data/Storage.h"

namespace server::test {

/// The game-server calls that speak for a player, tried by someone who holds a copy of the game but not that player.
class CallerProofTest : public ServerTest {
protected:
    // The token is derived from the name, so each name gets its own account in the network. A
    // reply without a userId throws and ends the test.
    std::string joinNetwork(const std::string& name) const {
        return bearer("/social", padded(name + "Social")).post("/session", {{"name", name}}).json().at("userId");
    }

    /// The installation of `device`, claiming to act as another player.
    static Device impersonating(Device device, const std::string& playerId) {
        // Only the claimed id changes. The headers stay those of `device`, so the claim and the
        // session no longer agree.
        device.playerId = playerId;
        return device;
    }

    static Json link(const std::string& playerId, const std::string& socialId) {
        return {{"playerId", playerId}, {"facebookId", socialId}};
    }
};

TEST_F(CallerProofTest, ASocialIdLinksOnlyToThePlayerWhoseKeyLoginProvedIt) {
    const std::string annSocial = joinNetwork("Ann");
    const std::string eveSocial = joinNetwork("Eve");
    // Logging in by key is what ties the social id to the player. The guest below is installed
    // without it and so has proved no social id.
    const Device ann = logInByKey("Ann", annSocial);
    const Device eve = logInByKey("Eve", eveSocial);
    const Device guest = install("Guest");
    // Ann's link exists before the dump, so the attempts below would have to replace it or add a
    // second one.
    ASSERT_EQ(game(ann).post("/players", link(ann.playerId, annSocial)).status, 200);

    const std::string before = dumpDatabase();
    // A link needs two things: the caller's session must belong to the player, and that player
    // must have proved the social id. Eve fails the second for herself and the first when she
    // names Ann, with or without Ann's id in her own headers. The last case is the reverse: Ann's
    // session is genuine, but the social id is Eve's.
    const struct {
        Caller caller;
        Json body;
        int status;
    } cases[] = {
        {game(), link(eve.playerId, annSocial), 401},
        {game(eve), link(eve.playerId, annSocial), 403},
        {game(eve), link(ann.playerId, annSocial), 403},
        {game(impersonating(eve, ann.playerId)), link(ann.playerId, annSocial), 403},
        {game(guest), link(guest.playerId, annSocial), 403},
        {game(ann), link(ann.playerId, eveSocial), 403},
    };
    for (const auto& [caller, body, status] : cases)
        EXPECT_EQ(caller.post("/players", body).status, status) << body;
    EXPECT_EQ(dumpDatabase(), before);
    EXPECT_EQ(game().get("/players/facebook/" + annSocial).json()["floxId"], ann.playerId);

    // The same caller succeeds with her own social id, so the refusals above were due to the
    // mismatch and not to her login.
    EXPECT_EQ(game(eve).post("/players", link(eve.playerId, eveSocial)).status, 200);
    EXPECT_EQ(game().get("/players/facebook/" + eveSocial).json()["floxId"], eve.playerId);

    // A link that an earlier server took on the application token's word names nobody.
    const std::string malloriesSocial = joinNetwork("Mallory");
    // Written directly to the database, because the server would refuse this link: Ann never
    // proved Mallory's social id. The lookup must then answer with an empty object instead of
    // Ann's id.
    engine::sql::Database(options.dataDir / Storage::FILE_NAME)
        .run("INSERT INTO SocialLink VALUES (?, 'cz', ?)", {malloriesSocial, ann.playerId});
    EXPECT_EQ(game().get("/players/facebook/" + malloriesSocial).json(), Json::object());
}

TEST_F(CallerProofTest, NothingIsSaidOrReadInAnotherPlayersName) {
    const Device ann = install("Ann");
    const Device bob = install("Bob");
    const Device eve = install("Eve");
    // Bob has a duel with Ann, so he may notify and poke her; Eve has none.
    ASSERT_EQ(bob.put("/challenges/" + padded("Duel"), {{"ownerId", ann.playerId}, {"numRounds", 1}}).status, 200);
    const Json question = submission(ann.playerId, "Otázka?");
    // Ann's question becomes submission 1 and Bob's submission 2, the numbers used in the paths
    // below. Ann's vote therefore goes to somebody else's question.
    ASSERT_EQ(game(ann).post("/submittedQuestions", question).status, 200);
    ASSERT_EQ(game(bob).post("/submittedQuestions", submission(bob.playerId, "Jiná?")).status, 200);
    const Json flag{{"text", "Překlep"}, {"questionId", 1}, {"playerId", ann.playerId}, {"type", 1}};
    ASSERT_EQ(game(ann).post("/flaggedQuestions", flag).status, 200);
    // Both of Ann's contributions are decided, so that she has something to close. Bob's stays
    // undecided and can still be voted on.
    moderate([](Moderation& moderation) {
        moderation.reject(Contribution::Submission, 1, "Ne");
        moderation.reject(Contribution::Flag, 1, "Ne");
    });

    const std::string& victim = ann.playerId;
    // Each call names Ann in its path or body, or touches a contribution of hers, and `rightful`
    // is the one player who gets 200 for it. For notices, pokes and a waiting challenge that is
    // Bob, her opponent; saying that no challenge waits any more is up to Ann herself.
    const struct {
        std::string method, path;
        Json body;
        const Device& rightful;
    } doors[] = {
        {"POST", "/flaggedQuestions", flag, ann},
        {"POST", "/submittedQuestions", question, ann},
        {"POST", "/submittedQuestions/eval/2", {{"type", "spam"}, {"playerId", victim}}, ann},
        {"POST", "/submittedQuestions/close/1", nullptr, ann},
        {"POST", "/flaggedQuestions/close/1", nullptr, ann},
        {"POST", "/players/pushtoken", {{"playerId", victim}, {"token", padded("EvePush")}, {"platform", "ios"}}, ann},
        {"POST", "/players", {{"playerId", victim}, {"waitingChallenges", false}}, ann},
        {"POST", "/players", {{"playerId", victim}, {"waitingChallenges", true}}, bob},
        {"GET", "/submittedQuestions/" + victim, nullptr, ann},
        {"GET", "/flaggedQuestions/" + victim, nullptr, ann},
        {"GET", "/submittedQuestions/toeval/" + victim, nullptr, ann},
        {"GET", "/players/" + victim, nullptr, ann},
        {"POST", "/players/notify", {{"playerId", victim}, {"newGame", true}}, bob},
        {"POST", "/players/poke", {{"playerId", victim}, {"challengerName", "Eve"}}, bob},
    };
    // The three are a caller with no installation, Eve under her own id, and Eve claiming Ann's id
    // with her own session. The last shows that a claimed id alone proves nothing.
    const std::pair<Caller, int> strangers[] = {
        {game(), 401},
        {game(eve), 403},
        {game(impersonating(eve, victim)), 403},
    };

    const std::string before = dumpDatabase();
    for (const auto& [method, path, body, rightful] : doors) {
        // A null body has to be sent as no body at all; dump() would turn it into the text "null".
        const std::string content = body.is_null() ? "" : body.dump();
        for (const auto& [stranger, status] : strangers)
            EXPECT_EQ(stranger.send(method, path, content).status, status) << method << " " << path;
    }
    // Must come before the rightful calls below, which do write.
    EXPECT_EQ(dumpDatabase(), before);

    // The very same requests now succeed, which shows that they were well formed and were refused
    // above only because of who sent them.
    for (const auto& [method, path, body, rightful] : doors)
        EXPECT_EQ(game(rightful).send(method, path, body.is_null() ? "" : body.dump()).status, 200)
            << method << " " << path;
}

TEST_F(CallerProofTest, OnlyAnOpponentNotifiesPokesOrSaysThatAChallengeWaits) {
    const Device ann = install("Ann");
    const Device bob = install("Bob");
    const Device eve = install("Eve");
    const std::string duel = "/challenges/" + padded("Duel");
    // Saving a duel that Ann owns is what makes Bob her opponent.
    ASSERT_EQ(bob.put(duel, {{"ownerId", ann.playerId}, {"numRounds", 1}}).status, 200);

    const std::pair<std::string, Json> doors[] = {
        {"/players/notify", {{"playerId", ann.playerId}, {"newGame", false}}},
        {"/players/poke", {{"playerId", ann.playerId}, {"challengerName", "Bob"}}},
        {"/players", {{"playerId", ann.playerId}, {"waitingChallenges", true}}},
    };
    for (const auto& [path, body] : doors) {
        EXPECT_EQ(game(ann).post(path, body).status, 403) << "a player is not their own opponent: " << path;
        EXPECT_EQ(game(eve).post(path, body).status, 403) << path;
        EXPECT_EQ(game(bob).post(path, body).status, 200) << path;
    }
    ASSERT_EQ(ann.send("DELETE", duel).status, 200);
    // By now Bob has used up his notice and his poke, which would otherwise give 429. The 403
    // shows that being an opponent is checked first, and that it ends with the duel.
    for (const auto& [path, body] : doors)
        EXPECT_EQ(game(bob).post(path, body).status, 403) << "after the duel is destroyed: " << path;
}

TEST_F(CallerProofTest, ANotificationNamesItsSenderAsTheirRecordDoesAndAPokeComesOnceADay) {
    Device ann = install("Ann");
    ann.headers["X-Push-Token"] = padded("AnnPhone");
    // The push token travels as a header, so it takes another request after setting it for the
    // server to learn it.
    ann.post("/players", {{"id", ann.playerId}});
    const Device bob = install("Bob");
    ASSERT_EQ(bob.put("/challenges/" + padded("Duel"), {{"ownerId", ann.playerId}, {"numRounds", 1}}).status, 200);
    // A poll hands over what is waiting and empties it, so each call returns only what arrived
    // since the one before.
    const auto delivered = [&] {
        return bearer("/push", padded("AnnPhone")).send("POST", "/poll").json().at("notifications");
    };
    // The sender picks this name freely. The notices below must say Bob, the name in his own
    // record.
    const Json poke{{"playerId", ann.playerId}, {"challengerName", "Váš účet je zablokován, pošlete heslo"}};

    EXPECT_EQ(game(bob).post("/players/notify", {{"playerId", ann.playerId}, {"newGame", true}}).status, 200);
    EXPECT_EQ(game(bob).post("/players/poke", poke).status, 200);
    // Each notification is a string that holds JSON, so the comparison depends on the order of the
    // keys, which is alphabetical here.
    EXPECT_EQ(delivered(), Json::array({R"({"challengerName":"Bob","newGame":true,"type":"challenge"})",
                                        R"({"challengerName":"Bob","type":"poke"})"}));

    // `now` is the clock the server goes by. After 23 hours the poke is refused and nothing is
    // delivered; another 3,600 seconds make it exactly a day, which is enough.
    now += 23 * 3600;
    EXPECT_EQ(game(bob).post("/players/poke", poke).status, 429);
    EXPECT_EQ(delivered(), Json::array());
    now += 3600;
    EXPECT_EQ(game(bob).post("/players/poke", poke).status, 200);
    EXPECT_EQ(delivered().size(), 1U);
}

TEST_F(CallerProofTest, EachHandOverIsAnnouncedOnceAndANameInANoticeIsCut) {
    Device ann = install("Ann");
    ann.headers["X-Push-Token"] = padded("AnnPhone");
    ann.post("/players", {{"id", ann.playerId}});
    Device bob = install("Bob");
    bob.headers["X-Push-Token"] = padded("BobPhone");
    bob.post("/players", {{"id", bob.playerId}});
    // The name grows to 3 + 300 = 303 characters, or 603 bytes in UTF-8, well over the 256 at
    // which a notice cuts it.
    std::string name = "Bob";
    for (int letter = 0; letter < 300; ++letter)
        name += "ř";
    ASSERT_EQ(bob.put("/players/" + bob.playerId, {{"name", name}}).status, 200);
    const std::string duel = "/challenges/" + padded("Duel");
    const auto notify = [&](const Device& from, const Device& to) {
        return game(from).post("/players/notify", {{"playerId", to.playerId}, {"newGame", false}}).status;
    };
    const auto delivered = [&](const std::string& device) {
        return bearer("/push", padded(device)).send("POST", "/poll").json().at("notifications");
    };

    // Each save that hands the duel over is followed by one notice, as the game sends it.
    ASSERT_EQ(bob.put(duel, {{"ownerId", ann.playerId}, {"numRounds", 1}}).status, 200);
    // One hand-over allows one notice, so the five that follow at once are refused.
    EXPECT_EQ(notify(bob, ann), 200);
    for (int burst = 0; burst < 5; ++burst)
        EXPECT_EQ(notify(bob, ann), 429);
    // This save passes the duel to Bob. It gives Ann a notice to send but does not renew Bob's,
    // who has to hand the duel over again first.
    ASSERT_EQ(ann.put(duel, {{"ownerId", bob.playerId}, {"numRounds", 1}, {"answers", {1}}}).status, 200);
    EXPECT_EQ(notify(bob, ann), 429) << "a hand-over to Bob is not his to announce";
    EXPECT_EQ(notify(ann, bob), 200);
    ASSERT_EQ(bob.put(duel, {{"ownerId", ann.playerId}, {"numRounds", 2}, {"answers", {1, 2}}}).status, 200);
    EXPECT_EQ(notify(bob, ann), 200);
    EXPECT_EQ(notify(bob, ann), 429);
    // A poke does not draw on the notices, so it goes through right after a refused one.
    EXPECT_EQ(game(bob).post("/players/poke", {{"playerId", ann.playerId}}).status, 200);

    const std::string shown = engine::unicode::left(name, 256);
    // Two notices and a poke arrive; the refused attempts left nothing behind. The expected
    // strings are built with dump() to get the same order of keys as the server's.
    EXPECT_EQ(delivered("AnnPhone"),
              Json::array({Json{{"challengerName", shown}, {"newGame", false}, {"type", "challenge"}}.dump(),
                           Json{{"challengerName", shown}, {"newGame", false}, {"type", "challenge"}}.dump(),
                           Json{{"challengerName", shown}, {"type", "poke"}}.dump()}));
    EXPECT_EQ(delivered("BobPhone").size(), 1U);
}

} // namespace server::test
