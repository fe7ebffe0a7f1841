/*
 * Plays whole duels between two running games on one server and checks what the players see, are
 * paid and have stored. A turn means answering the received set, playing one's own and sending it;
 * the other player then refreshes or restarts to find it. Tests disturb this by stopping the
 * server, losing replies on Ann's link or editing a cached record. Question ids tell which set
 * arrived, and coins tell whether a comparison was paid, and how often. The Finder tests build
 * their own players because they start from other states than the fixture's.
 */
#include "engine/runtime/Files.h"
#include "tests/play/DuelSteps.h"
#include "tests/play/LossyLink.h"
#include "tests/play/MailLogin.h"

#include <httplib.h>

#include <functional>
#include <limits>

namespace support::duel {
namespace {

constexpr std::int64_t HOUR_SECONDS = 3600;

class Duel : public testing::Test {
protected:
    // Leaves both players on the challenge list, which is where challenge() and refreshList() have
    // to start.
    void SetUp() override {
        openList(ann);
        openList(bob);
    }

    /// Ann challenges Bob, who finds the set in his list.
    Set sendFirstSet(std::string_view outcomes = "RRRWWW") {
        challenge(ann, bob);
        Set set = playOwnSet(ann, outcomes);
        send(ann);
        refreshList(bob);
        return set;
    }

    /// Confirms the error of a send that did not go through, which leaves the set on the screen.
    static void dismissFailedSend(Player& player) {
        player.waitForText(player.text("serverConnectionFailed"));
        player.tapTexture("ok_btn.png");
        player.waitFor(sendAgain());
        player.wait(0.5);
    }

    static Query sendAgain() { return withName("sendAgain"); }

    /// Sends the set on the end screen while the server is down, and leaves it with the back key.
    void giveUpFailedSend(Player& player) {
        // The server goes down only after the set has been played, and is back up at the end, so
        // callers can go straight on with a new set.
        server.stop();
        pressSend(player, "Ztracená zpráva");
        dismissFailedSend(player);
        player.back();
        player.waitForScreen("ChallangesScene");
        closePopups(player);
        player.shot("duel-given-up");
        player.expectTidy();
        server.start();
    }

    /// After Bob won the first set 4:3 and sent `second` with the message "Odveta": Ann sees him lead 1:0, holds the
    /// record with the score turned once for that hand-over, and plays the set he sent.
    void annGetsBobsSecondSet(const Set& second) {
        refreshList(ann);
        EXPECT_EQ(shownScore(ann), Score(1, 0));
        const auto cache = nlohmann::json::parse(engine::readFile(ann.dataDir() / "ChCache.json").value());
        // Bob's win stands as "0:1" from Ann's side. Had the failed send and its retry both turned
        // the score, it would read "1:0" here.
        EXPECT_EQ(cache["jey"][0]["weeklyScore"], "0:1") << "Ann, who holds the record now, has lost the set once";
        ann.tap(row());
        skipComparison(ann);
        ann.waitForText(nameOf(bob) + ": Odveta");
        EXPECT_EQ(idsOf(answerSet(ann, "RRRRRR")), idsOf(second));
    }

    // The order matters: the link needs the server's address and Ann needs the link's. Destruction
    // runs the other way, so the games end before the link and the server they talk to. Only Ann's
    // traffic can lose replies, as Bob is connected to the server directly.
    StandaloneServer server;
    LossyLink annsLink{server.url()};
    Player ann{{.serverUrl = annsLink.url(), .seed = 1}};
    Player bob{{.serverUrl = server.url(), .seed = 2}};
};

// A later time lets a test pass the age at which the list asks the backend again: 25 *
// HOUR_SECONDS is 90000 seconds, an hour more than a day.
void restartIntoList(Player& player, std::int64_t secondsLater = 0) {
    player.restart(secondsLater);
    openList(player);
}

/// Changes the player's copy of the only challenge record, as a peer or an old version may have written it.
void changeCachedRecord(Player& player, const std::function<void(nlohmann::json&)>& change) {
    // The game has to be closed before its file is read and rewritten; it then starts from the
    // changed record.
    player.quit();
    const auto path = player.dataDir() / "ChCache.json";
    auto cache = nlohmann::json::parse(engine::readFile(path).value());
    ASSERT_EQ(cache["jey"].size(), 1U);
    change(cache["jey"][0]);
    engine::writeFileAtomically(path, cache.dump());
    restartIntoList(player);
}

/// The opponent answered none of the player's last set: opening the row plays the received one, and nothing is paid.
void expectReceivedSetWithoutComparison(Player& player, const Set& received) {
    refreshList(player);
    ASSERT_TRUE(isMyTurn(player));
    const int coins = coinsOf(player);
    player.tap(row());
    // A fixed pause instead of a wait for a screen, because the check is about which screen comes:
    // a comparison would show EndGameScene here.
    player.wait(2);
    EXPECT_EQ(player.screen(), "CreateGameLoadScene") << "There is no answer of the opponent's to compare with";
    EXPECT_EQ(coinsOf(player), coins);
    EXPECT_EQ(idsOf(answerSet(player, "RRRRRR")), idsOf(received));
}

TEST_F(Duel, SevenSetsGoBackAndForthAcrossRestarts) {
    struct Turn {
        const char* sender;
        const char* receiver;
        int senderCoins;
        int receiverCoins;
        /// Ann's sets and Bob's, afterwards.
        Score score;
    };
    // The expected coins follow one pattern. A tie pays both players 4; otherwise each gets 1 for
    // every question that only they had right, and the winner 3 more. In the first row both have
    // question 1, the sender alone has 2 to 4 and the receiver alone has 6, which makes 3 + 3 = 6
    // against 1. The winner's count then goes up by one, and a tie leaves the score as it was.
    const Turn turns[] = {
        {"RRRRWW", "RWWWWR", 6, 1, {1, 0}}, {"RRRRRR", "RRRRRR", 4, 4, {1, 0}}, {"WWWWWR", "RRRWWR", 0, 6, {1, 1}},
        {"RRRWWW", "WWWRRR", 4, 4, {1, 1}}, {"RRRRRW", "RRWWWW", 6, 0, {2, 1}}, {"WWRWWW", "RRWWWW", 1, 5, {3, 1}},
        {"RWWWWW", "RRWWWW", 0, 4, {3, 2}},
    };
    // The table puts Ann's count first, while a row shows the opponent's first. Bob's opponent is
    // Ann, so he sees {2, 1} as it stands, and Ann sees {1, 2}.
    const auto seenBy = [this](const Player& player, Score score) {
        return &player == &bob ? score : Score{score.second, score.first};
    };

    challenge(ann, bob);
    Player* sender = &ann;
    Player* receiver = &bob;
    const Turn* previous = nullptr;
    for (const Turn& turn : turns) {
        const auto number = &turn - turns + 1;
        SCOPED_TRACE("Set " + std::to_string(number));
        const std::string message = "Kolo číslo " + std::to_string(number);
        const Set sent = playOwnSet(*sender, turn.sender);
        send(*sender, message);
        EXPECT_FALSE(isMyTurn(*sender));

        // Sets 3 and 6 arrive by the refresh button, the others by a restart, so both ways of
        // receiving a turn are covered.
        if (number % 3 == 0)
            refreshList(*receiver);
        else
            restartIntoList(*receiver);
        ASSERT_TRUE(isMyTurn(*receiver));
        EXPECT_EQ(shownScore(*receiver), seenBy(*receiver, previous ? previous->score : Score()));
        receiver->shot("duel-list");
        int coins = coinsOf(*receiver);
        receiver->tap(row());
        // Before the new set, the receiver is shown how the opponent answered the one they sent a
        // turn ago. They were the sender then, hence senderCoins. The first set has nothing before
        // it to compare.
        if (previous) {
            skipComparison(*receiver);
            coins += previous->senderCoins;
        }
        receiver->waitForText(nameOf(*sender) + ": " + message);
        EXPECT_EQ(coinsOf(*receiver), coins);
        EXPECT_EQ(idsOf(answerSet(*receiver, turn.receiver)), idsOf(sent));

        // A day later the list queries the backend, which knows nothing of this comparison yet.
        if (number % 2 == 1) {
            restartIntoList(*receiver, 25 * HOUR_SECONDS);
            EXPECT_EQ(shownScore(*receiver), seenBy(*receiver, turn.score));
            // The answers were given before the restart, so the row must lead straight to the pack
            // picker and not to the same questions again. The coin check below then also shows
            // that the restart neither lost the payment nor repeated it.
            receiver->tap(row());
            receiver->waitFor(ofClass("PackPickerDialog"));
        }
        EXPECT_EQ(coinsOf(*receiver), coins + turn.receiverCoins);
        // The receiver is at the pack picker now, which is where playOwnSet() takes over as the
        // next round's sender.
        std::swap(sender, receiver);
        previous = &turn;
    }

    // Seven rounds end with Bob at the pack picker, and confirming it must still start an eighth
    // set.
    bob.tapTexture("ok_btn.png");
    bob.waitForScreen("CreateGameLoadScene");
    // Seven sets against the same opponent must leave a single line in the contacts file, not one
    // for each set.
    for (const auto& [player, opponent] : {std::pair{&ann, &bob}, std::pair{&bob, &ann}})
        EXPECT_EQ(engine::readFile(player->dataDir() / "documents" / "quorvane_contacts"),
                  idOf(*opponent) + ":" + nameOf(*opponent) + "\n");
}

TEST_F(Duel, ANewDuelsSetWaitsThroughAFailedSendAndAppearsOnceItHasGone) {
    challenge(ann, bob);
    const Set sent = playOwnSet(ann, "RRRWWW");
    server.stop();
    pressSend(ann, "Ahoj");
    ann.waitForText(ann.text("serverConnectionFailed"));
    ann.wait(0.5);
    ann.shot("duel-send-failed");
    dismissFailedSend(ann);
    ann.shot("duel-send-again");
    ann.expectTidy();
    EXPECT_FALSE(ann.sees(ofClass("SendToFriendDialog")));

    // This try meets the stopped server too, so the set has to outlast two failures before the
    // third try gets through.
    ann.tap(sendAgain());
    dismissFailedSend(ann);
    server.start();
    ann.tap(sendAgain());
    ann.waitForScreen("ChallangesScene");
    closePopups(ann);
    ASSERT_EQ(ann.look().count(row()), 1);
    EXPECT_FALSE(isMyTurn(ann));

    refreshList(bob);
    ASSERT_EQ(bob.look().count(row()), 1) << "Every try went under one id";
    bob.tap(row());
    bob.waitForText(nameOf(ann) + ": Ahoj");
    EXPECT_EQ(idsOf(answerSet(bob, "RRRRRR")), idsOf(sent));
}

TEST_F(Duel, ASetThatFoundTheServerDownIsSentAgainWithTheScoreTurnedOnce) {
    sendFirstSet("RRRWWW");
    bob.tap(row());
    answerSet(bob, "RRRRWW");
    const Set second = playOwnSet(bob, "RWRWRW");
    server.stop();
    pressSend(bob, "Odveta");
    dismissFailedSend(bob);
    server.start();
    bob.tap(sendAgain());
    bob.waitForScreen("ChallangesScene");
    closePopups(bob);
    EXPECT_FALSE(isMyTurn(bob));

    // Ann's checks hold the point of the test: the score was turned once although Bob pressed send
    // twice.
    annGetsBobsSecondSet(second);
}

TEST_F(Duel, TheBackKeyGivesUpANewDuelsSetThatFailedToGoAndTheDuelCanBeStartedAgain) {
    // Taken before the duel so that the check after the restart shows that a set nobody answered
    // has paid nothing.
    const int coins = coinsOf(ann);
    challenge(ann, bob);
    playOwnSet(ann, "WWWWWW");
    giveUpFailedSend(ann);
    EXPECT_FALSE(ann.sees(row())) << "A new duel shows only once its first send has gone through";
    restartIntoList(ann);
    EXPECT_FALSE(ann.sees(row())) << "Quitting leaves the list so too";
    EXPECT_EQ(coinsOf(ann), coins);

    challenge(ann, bob);
    const Set sent = playOwnSet(ann, "RRRRRR");
    send(ann, "Znovu");
    EXPECT_FALSE(isMyTurn(ann));
    refreshList(bob);
    ASSERT_EQ(bob.look().count(row()), 1);
    bob.tap(row());
    bob.waitForText(nameOf(ann) + ": Znovu");
    EXPECT_EQ(idsOf(answerSet(bob, "RRRRRR")), idsOf(sent));
}

TEST_F(Duel, TheBackKeyGivesUpATurnsSetThatFailedToGoAndTheTurnGoesOnWithANewSet) {
    sendFirstSet("RRRWWW");
    bob.tap(row());
    answerSet(bob, "RRRRWW");
    const int coins = coinsOf(bob);
    playOwnSet(bob, "WWWWWW");
    giveUpFailedSend(bob);
    ASSERT_EQ(bob.look().count(row()), 1);
    EXPECT_TRUE(isMyTurn(bob));
    // The texts are compared as a whole, so a change to either name or either count across the
    // restart would show.
    const std::vector<std::string> shown = bob.look().texts(row());
    restartIntoList(bob);
    EXPECT_EQ(bob.look().texts(row()), shown) << "Quitting leaves the row so too";

    // Bob has already answered Ann's set, so the row opens at the pack picker. Had giving up the
    // send undone his answer, he would get her questions again and could be paid twice.
    bob.tap(row());
    bob.waitFor(ofClass("PackPickerDialog"));
    EXPECT_EQ(coinsOf(bob), coins) << "The comparison was paid once";
    const Set second = playOwnSet(bob, "RWRWRW");
    send(bob, "Odveta");
    EXPECT_FALSE(isMyTurn(bob));

    annGetsBobsSecondSet(second);
}

TEST_F(Duel, ALostReplyIsMadeUpForByTheRetry) {
    // One lost reply is made up for without the player noticing: send() inside sendFirstSet() gets
    // back to the list with no error dialog. The tests that lose three replies do get the dialog.
    annsLink.loseRepliesToSaves(1);
    sendFirstSet();
    // Shows that a reply really was lost; otherwise the test would pass on an undisturbed send.
    EXPECT_EQ(annsLink.repliesStillToLose(), 0);
    EXPECT_EQ(ann.look().count(row()), 1);
    EXPECT_EQ(bob.look().count(row()), 1);
    EXPECT_TRUE(isMyTurn(bob));
}

TEST_F(Duel, ASetSentAgainAfterEveryReplyWasLostIsTheOneThatArrived) {
    challenge(ann, bob);
    const Set arrived = playOwnSet(ann, "RRRRRR");
    // The saves reach the server and only the replies are dropped, so Ann's game reports a failure
    // for a set that Bob can already receive. Sending it again must not give him a second row.
    annsLink.loseRepliesToSaves(3);
    pressSend(ann);
    dismissFailedSend(ann);
    ann.tap(sendAgain());
    ann.waitForScreen("ChallangesScene");
    closePopups(ann);
    ASSERT_EQ(ann.look().count(row()), 1);
    EXPECT_FALSE(isMyTurn(ann));

    refreshList(bob);
    ASSERT_EQ(bob.look().count(row()), 1);
    bob.tap(row());
    EXPECT_EQ(idsOf(answerSet(bob, "WWWWWW")), idsOf(arrived));
}

TEST_F(Duel, ANewChallengeAfterEveryReplyWasLostJoinsTheOneThatArrived) {
    challenge(ann, bob);
    const Set arrived = playOwnSet(ann, "RRRRRR");
    annsLink.loseRepliesToSaves(3);
    pressSend(ann);
    dismissFailedSend(ann);
    // Quitting gives up the set on the screen, but not the id that it may have arrived under.
    restartIntoList(ann);
    EXPECT_FALSE(ann.sees(row()));

    challenge(ann, bob);
    // All wrong, unlike the first set, so that the coins at the end tell which of the two was
    // counted.
    playOwnSet(ann, "WWWWWW");
    send(ann);
    refreshList(bob);
    ASSERT_EQ(bob.look().count(row()), 1);
    bob.tap(row());
    EXPECT_EQ(idsOf(answerSet(bob, "WWWWWW")), idsOf(arrived));
    playOwnSet(bob, "RRRRRR");
    send(bob);

    refreshList(ann);
    ASSERT_EQ(ann.look().count(row()), 1);
    const int coins = coinsOf(ann);
    ann.tap(row());
    skipComparison(ann);
    // The first set has six questions that only Ann had right, plus 3 for the win: 9. Her second
    // set against Bob's WWWWWW would have been a tie, worth 4.
    EXPECT_EQ(coinsOf(ann), coins + 9) << "The set that counts is the one that Bob answered";
}

TEST_F(Duel, ASetSentAgainToADuelThatIsGoneIsNotTakenForSent) {
    challenge(ann, bob);
    playOwnSet(ann, "RRRRRR");
    annsLink.loseRepliesToSaves(3);
    pressSend(ann);
    dismissFailedSend(ann);
    // The set did arrive, and Bob, who holds it, deletes the challenge for good.
    refreshList(bob);
    deleteChallenge(bob);

    ann.tap(sendAgain());
    // The server can be reached this time, so the message is a different one from the connection
    // error, and confirming it leads to the list instead of offering another try.
    ann.waitForText(ann.text("challangeNotSent"));
    ann.tapTexture("ok_btn.png");
    ann.waitForScreen("ChallangesScene");
    ann.wait(1);
    EXPECT_FALSE(ann.sees(row()));
}

TEST_F(Duel, ARecordWithoutAWholeSetIsAnsweredWithASetOfOnesOwnAndPaysNothing) {
    sendFirstSet();
    // Index 5 is the last of the six questions, so five are left and the set is no longer whole.
    changeCachedRecord(bob, [](nlohmann::json& record) { record["questions"].erase(5); });
    const int coins = coinsOf(bob);
    bob.tap(row());
    const Set own = playOwnSet(bob, "RRRRRR");
    bob.shot("duel-short-record");
    send(bob);
    EXPECT_EQ(coinsOf(bob), coins);
    EXPECT_FALSE(isMyTurn(bob));

    expectReceivedSetWithoutComparison(ann, own);
}

TEST_F(Duel, ASetSentWithoutAnsweringTheOpponentsCarriesNoOlderAnswersToCompare) {
    sendFirstSet();
    bob.tap(row());
    // From here to Ann's WWWWWW the duel builds up a genuine comparison, Bob's second set with her
    // answers to it. Those are the older answers that must not turn up again at the end.
    answerSet(bob, "RRRRRR");
    playOwnSet(bob, "RWRWRW");
    send(bob);
    refreshList(ann);
    ann.tap(row());
    skipComparison(ann);
    answerSet(ann, "WWWWWW");
    playOwnSet(ann, "RRRRRR");
    send(ann);

    // Bob's copy of Ann's third set is short, so he answers it with a set of his own, still holding his second. The
    // record then carries Ann's answers to that second set, which are no answers to her third.
    refreshList(bob);
    changeCachedRecord(bob, [](nlohmann::json& record) { record["questions"].erase(5); });
    bob.tap(row());
    const Set fourth = playOwnSet(bob, "RRRRRR");
    send(bob);

    expectReceivedSetWithoutComparison(ann, fourth);
}

TEST_F(Duel, ATurnAtTheLargestCountIsStillHandedOver) {
    sendFirstSet();
    // One more than this does not fit in an int, so a count that simply went up with the turn
    // would overflow.
    changeCachedRecord(bob, [](nlohmann::json& record) { record["numRounds"] = std::numeric_limits<int>::max(); });
    bob.tap(row());
    answerSet(bob, "RRRRRR");
    const Set second = playOwnSet(bob, "RWRWRW");
    send(bob);
    EXPECT_FALSE(isMyTurn(bob));

    refreshList(ann);
    ASSERT_TRUE(isMyTurn(ann));
    ann.tap(row());
    skipComparison(ann);
    EXPECT_EQ(idsOf(answerSet(ann, "RRRRRR")), idsOf(second));

    // The count stays where it is, and the next turn still reaches Bob as a turn of his own.
    const Set third = playOwnSet(ann, "WRWRWR");
    send(ann);
    refreshList(bob);
    ASSERT_TRUE(isMyTurn(bob));
    bob.tap(row());
    skipComparison(bob);
    EXPECT_EQ(idsOf(answerSet(bob, "RRRRRR")), idsOf(third));
}

TEST_F(Duel, ASendThatTheServerRefusesSaysSoAndLeavesTheTurnToThePlayer) {
    sendFirstSet();
    // Behind the server's count, so that the server takes the set for an old one.
    changeCachedRecord(bob, [](nlohmann::json& record) { record["numRounds"] = -1; });
    bob.tap(row());
    answerSet(bob, "RRRRRR");
    playOwnSet(bob, "RRRRRR");
    // pressSend() and not send(), which would wait for the list while the refusal is still on the
    // screen.
    pressSend(bob);
    bob.waitForText(bob.text("challangeNotSent"));
    bob.wait(0.5);
    bob.shot("duel-refused");
    bob.expectTidy();
    bob.tapTexture("ok_btn.png");
    bob.waitForScreen("ChallangesScene");
    bob.wait(1);
    bob.shot("duel-refused-list");
    EXPECT_TRUE(isMyTurn(bob));
}

TEST_F(Duel, ASetFromAPackThatTheReceiverLacksIsFetched) {
    constexpr int ASTRONOMY = 11;
    // Both files are edited while the game is closed, and it reads them at the restart below.
    // update() replaces the named keys and keeps the rest of the stored data.
    ann.quit();
    for (const auto& [name, change] : {std::pair{"player.json", nlohmann::json{{"packs", {7, ASTRONOMY}}}},
                                       {"QuorvanePrefs.json", {{"YouShouldNOTBeLookingHere", 0}}}}) {
        auto stored = nlohmann::json::parse(engine::readFile(ann.dataDir() / name).value());
        stored.update(change);
        engine::writeFileAtomically(ann.dataDir() / name, stored.dump());
    }
    restartIntoList(ann);
    challenge(ann, bob);
    ann.shot("duel-packs");
    ann.expectTidy();
    ann.tap(ofClass("SlimPackageRenderer").nth(0));
    const Set sent = playOwnSet(ann, "RRRRRR");
    // If the questions came from a pack that Bob has as well, his playing them would prove nothing
    // about fetching.
    for (const Question& question : sent)
        EXPECT_THAT(question.packs, testing::Contains(ASTRONOMY));
    send(ann);

    refreshList(bob);
    bob.tap(row());
    EXPECT_EQ(idsOf(answerSet(bob, "RRRRRW")), idsOf(sent));
}

TEST_F(Duel, TheHolderDeletesAChallengeForGood) {
    sendFirstSet();
    deleteChallenge(bob);
    EXPECT_FALSE(bob.sees(row()));
    // After more than a day the list asks the backend again, so a challenge removed only from
    // Bob's own copy would come back here.
    restartIntoList(bob, 25 * HOUR_SECONDS);
    EXPECT_FALSE(bob.sees(row()));
}

TEST_F(Duel, AChallengeDeletedByTheWaitingPlayerDoesNotComeBack) {
    sendFirstSet();
    restartIntoList(ann);
    deleteChallenge(ann);
    // Bob still holds the challenge and sends a full turn after Ann has deleted it. That send must
    // go through for him without bringing the row back to her list.
    bob.tap(row());
    answerSet(bob, "RRRRRR");
    playOwnSet(bob, "RRRRRR");
    send(bob);
    restartIntoList(ann);
    EXPECT_FALSE(ann.sees(row()));
}

TEST_F(Duel, APokeBringsTheBannerWhichLeadsToTheList) {
    sendFirstSet();
    ann.waitForText("HRAJE SOUPEŘ");
    // Seven hours on, the waiting row offers the poke. Once it is pressed, the row goes back to
    // the waiting text, which is what the second wait for that text checks.
    restartIntoList(ann, 7 * HOUR_SECONDS);
    ann.shot("duel-poke");
    ann.expectTidy();
    // Bob has to be off the list first; otherwise the last wait would succeed without the banner
    // having led anywhere.
    bob.back();
    bob.waitForScreen("TitleScene");
    ann.tapText("ŠŤOUCHNOUT");
    ann.waitForText("HRAJE SOUPEŘ");

    bob.waitFor(ofClass("ChallangeAnnouncement"));
    bob.wait(1);
    bob.shot("duel-banner");
    bob.tapText(bob.text("newChallangeNotif"));
    bob.waitForScreen("ChallangesScene");
}

TEST_F(Duel, ARandomOpponentIsNeverThePlayerWhoAsks) {
    // Both have opened the list, Bob last, which is what the server went by when it could not tell who asks.
    for (Player* asker : {&ann, &bob}) {
        Player& other = asker == &ann ? bob : ann;
        openFinder(*asker);
        asker->tapText(asker->text("randomPlayer"));
        awaitReveal(*asker, nameOf(other));
        // A tap in the corner, outside the dialog, closes the pack picker without starting a set,
        // so the second asker finds no duel under way.
        asker->tapAt({1, 1});
        asker->waitUntilGone(ofClass("PackPickerDialog"));
    }
}

TEST(Finder, EachOfTheFiveWaysFindsAPlayer) {
    StandaloneServer server;
    Player ann({.serverUrl = server.url(), .seed = 1, .startAtOnce = false});
    Player bob({.serverUrl = server.url(), .seed = 2});
    loginByMail(bob, server, "bob@example.com");
    // Written before Ann's first start so that her game finds it. Only the first colon separates
    // id and name: the rest, "Bob: soused", is the name shown in the contact list.
    engine::writeFileAtomically(ann.dataDir() / "documents" / "quorvane_contacts", idOf(bob) + ":Bob: soused\n");
    ann.start();
    openList(ann);
    const auto expectBobFound = [&] {
        awaitReveal(ann, nameOf(bob));
        ann.tapAt({1, 1});
        ann.waitUntilGone(ofClass("PackPickerDialog"));
        // Reopens the finder at its first panel, from which the next way of searching starts.
        openFinder(ann);
    };
    const auto look = [&ann](const std::string& name) {
        ann.wait(1.5);
        ann.shot("finder-" + name);
        ann.expectTidy();
    };

    openFinder(ann);
    look("methods");
    ann.tapText(ann.text("randomPlayer"));
    expectBobFound();

    searchById(ann, idOf(bob));
    expectBobFound();

    ann.tapText(ann.text("findOpponentViaId"));
    look("id");
    ann.tapText("+");
    look("contacts");
    ann.tapText("Bob: soused");
    ann.tapTexture("searchIcon.png");
    expectBobFound();

    ann.tapTexture("mailIconBig.png");
    ann.wait(1);
    ann.fill(ofClass("MailInput"), "bob@example.com");
    look("mail");
    ann.key("enter");
    expectBobFound();

    // Cid logs in before Ann opens her friends, so that there is somebody to list. The first list
    // stays empty, and the entry tapped comes from the list of all friends.
    Player cid({.serverUrl = server.url(), .seed = 3});
    cid.tapTexture("fbIconBig.png");
    cid.waitForScreen("TitleScene");
    ann.tapTexture("fbIconBig.png");
    ann.waitForText(ann.text("noFriendsFound"));
    look("playing-friends");
    ann.tapText(ann.text("allFriendsFB"));
    look("all-friends");
    ann.tapClass("FbFriendsRendererNative");
    ann.waitFor(ofClass("PackPickerDialog"));
    closePopups(ann);
    // No set has been sent at this point, so reaching the pack picker with a second opponent has
    // to be enough for the achievement.
    EXPECT_THAT(ann.record()["achievements"], testing::Not(testing::IsEmpty())) << "Two friends have been challenged";
    playOwnSet(ann, "RRRRRR");
    send(ann);
    openList(cid);
    EXPECT_TRUE(cid.sees(withText(nameOf(ann)).inside(row())));
}

TEST_F(Duel, AFriendWithoutAPlayerIsInvitedAndAFailureClosesThePicker) {
    const Query picker = ofClass("FbFriendPickerDialog");
    const auto showAllFriends = [this] {
        ann.tapTexture("fbIconBig.png");
        ann.tapText(ann.text("allFriendsFB"));
        ann.wait(1);
    };
    // A session opened directly over HTTP gives the server a friend named Stranger with no game,
    // and so no player, behind the name.
    httplib::Client(server.url())
        .Post("/social/session", {{"Authorization", "Bearer " + std::string(32, 'x')}}, R"({"name": "Stranger"})",
              "application/json");

    openFinder(ann);
    showAllFriends();
    ann.tapText("Stranger");
    ann.waitUntilGone(picker);
    // An invitation ends quietly: there is no opponent to reveal and nothing to report, and the
    // finder stays open for the next attempt.
    EXPECT_FALSE(ann.sees(ofClass("OpponentReveal")) || ann.sees(ofClass("ErrorDialog")));

    server.stop();
    showAllFriends();
    EXPECT_FALSE(ann.sees(picker));
    ann.back();
    ann.waitUntilGone(ofClass("ErrorDialog"));
    EXPECT_EQ(ann.screen(), "ChallangesScene") << "The error dialog takes the first back key";
    ann.back();
    ann.waitForScreen("TitleScene");
}

TEST(Finder, AloneOnTheEmbeddedServerNobodyIsFound) {
    // With no serverUrl the game runs on its embedded server, where this player is the only one. A
    // random search therefore has nobody to offer.
    Player player;
    const auto expectRefusal = [&player](const char* key) {
        player.waitForText(player.text(key));
        player.tapTexture("ok_btn.png");
        player.waitUntilGone(ofClass("ErrorDialog"));
    };
    openList(player);
    player.shot("duel-none");
    openFinder(player);
    player.tapText(player.text("randomPlayer"));
    expectRefusal("playerNotFound");
    searchById(player, idOf(player));
    expectRefusal("cannotChallangeYourself");
    // Typed as an id, this has to be looked up as plain text. Read as part of a request path it
    // would ask for a list of players, and the answer might then be taken for a match.
    player.fill(ofClass("TextInput"), "../players?limit=1");
    player.key("enter");
    expectRefusal("playerNotFound");
}

} // namespace
} // namespace support::duel
