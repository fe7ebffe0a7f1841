/*
 * Plays the app's backend client against a running server. Each installation has a name and a
 * folder of its own, so a test can leave one, launch another and come back to what was stored.
 * Direct saves and logins give the test a result code, while queued saves go out as time passes.
 * Stopping the server, starting it again or launching offline shows what survives an outage, and
 * launching a second player shows what others can see or change.
 */
#include "engine/http/Client.h"
#include "engine/sql/Database.h"
#include "kits/desktop/BackendChannel.h"
#include "tests/kits/KitsRig.h"
#include "tests/support/PageForm.h"

namespace kits {
namespace {

class BackendTest : public KitsRig {
protected:
    int loginWithEmail(const std::string& mailAddress) {
        return finish([&](auto done, auto failed) { backend().loginWithEmail(mailAddress, done, failed); });
    }
    int loginWithKey(const std::string& key) {
        return finish([&](auto done, auto failed) { backend().loginWithKey(key, done, failed); });
    }

    /// Opens each mailed link and presses the button on its page; a link used before shows none.
    void openMailedLinks() {
        engine::http::Client browser;
        int opened = 0;
        int pressed = 0;
        const auto press = [&](const engine::http::Response& page) {
            const auto form = support::readForm(page.body);
            if (!form) {
                ++opened;
                return;
            }
            // The link counts as opened only when the answer to the button has arrived, so the
            // loop below does not stop waiting too early.
            browser.send({.method = "POST", .url = form->action, .body = form->body},
                         {*this, [&](const engine::http::Response& done) {
                              EXPECT_EQ(done.status, 200);
                              ++pressed;
                              ++opened;
                          }});
        };
        int mails = 0;
        for (const auto& mail : std::filesystem::directory_iterator(folder / "server/outbox")) {
            const std::string text = engine::readFile(mail).value();
            // The link starts with the server's address and runs to the next space or line end, or
            // to the end of the text if there is none.
            const auto link = text.find(address);
            browser.send({.url = text.substr(link, text.find_first_of(" \r\n", link) - link)}, {*this, press});
            ++mails;
        }
        // The bound keeps an answer that never comes from holding up the test forever.
        for (int frame = 0; frame < 600 && opened < mails; ++frame)
            run(0.01);
        // Links from earlier logins may still lie in the outbox, but at least one must have been
        // new.
        EXPECT_GT(pressed, 0);
    }

    std::string openSocialSession() {
        kits->social->openSession("basic_info");
        run(0.1);
        return kits->social->session().value().userId;
    }

    // Launches an installation once, so that its player exists and others can name it as an owner.
    // The id stays valid after another installation is launched.
    std::string introduce(const std::string& installation) {
        launch(installation);
        return player().id;
    }
};

TEST_F(BackendTest, AnOfflineGuestSurvivesACrashAndAnExit) {
    launch("ann", true);
    const std::string id = player().id;
    player().coins = 250;
    // The change needs a moment to be stored, as kill stands for a crash.
    run(1);
    kill();

    launch("ann", true);
    EXPECT_EQ(player().id, id);
    EXPECT_EQ(player().coins, 250);
    EXPECT_EQ(save(player()), BackendError::NO_CONNECTION);

    player().coins = 260;
    // No time passes between the change and this launch, so leaving the app must have stored the
    // 260 coins.
    launch("ann", true);
    EXPECT_EQ(player().coins, 260);
    for (const char* secret : {"tokens.json", "player.json"})
        EXPECT_EQ(std::filesystem::status(folder / "ann" / secret).permissions(), std::filesystem::perms{0600});
}

TEST_F(BackendTest, TheQueueSurvivesARestartAndDrainsInOrder) {
    launch("ann", true);
    Duel kept, destroyed;
    backend().saveQueued(destroyed);
    // Three versions of one duel are queued. The loop leaves numRounds at 4, which is never saved,
    // so the 3 found later comes from the last queued version.
    for (kept.numRounds = 1; kept.numRounds <= 3; ++kept.numRounds)
        backend().saveQueued(kept);
    // The record must be destroyed after its queued save; in the other order it would be left on
    // the server as a second duel.
    backend().destroyQueued(destroyed);
    run(30);
    kill();

    launch("ann");
    const auto duels = query<Duel>();
    ASSERT_EQ(duels.size(), 1u);
    EXPECT_EQ(duels[0]->id, kept.id);
    EXPECT_EQ(duels[0]->numRounds, 3);
}

TEST_F(BackendTest, LogEntriesMadeOfflineArriveLaterAndOnlyTheNewestAreKept) {
    launch("ann", true);
    Duel duel;
    backend().saveQueued(duel);
    // One entry more than may wait, so "0" is dropped and "1" is the oldest to arrive.
    const std::size_t made = BackendChannel::MAX_WAITING_LOG_ENTRIES + 1;
    for (std::size_t n = 0; n < made; ++n)
        backend().logInfo(std::to_string(n));
    // The duel is queued before and after the log entries, and must arrive although log entries
    // are dropped between the two.
    backend().saveQueued(duel);
    run(1);
    kill();

    launch("ann");
    run(5);
    // Looks straight into the server's database, opened only for reading because the server is
    // using it.
    engine::sql::Database stored(folder / "server/server.db", {.mode = engine::sql::OpenMode::Read});
    const auto logged = stored.all("SELECT text FROM Log WHERE kind = 'info' ORDER BY id");
    ASSERT_EQ(logged.size(), BackendChannel::MAX_WAITING_LOG_ENTRIES);
    EXPECT_EQ(logged.front()["text"].asText(), "1");
    EXPECT_EQ(logged.back()["text"].asText(), std::to_string(made - 1));
    EXPECT_EQ(query<Duel>().size(), 1u);
}

TEST_F(BackendTest, AnOlderQueuedSaveNeverOvertakesADirectOne) {
    launch("ann");
    server.reset();
    player().coins = 1;
    // With the server stopped, this save with 1 coin stays in the queue.
    backend().saveQueued(player());
    run(1);

    startServer("server");
    player().coins = 2;
    EXPECT_EQ(save(player()), OK);
    // Gives the queue ample time to send the old save, should it still hold it. The refresh then
    // reads what the server has kept.
    run(30);
    EXPECT_EQ(refresh(), OK);
    EXPECT_EQ(player().coins, 2);
}

TEST_F(BackendTest, TheQueueDrainsByItselfWhenTheServerIsBack) {
    const std::string bob = introduce("bob");
    launch("ann");
    server.reset();
    Duel duel;
    // The duel belongs to bob, so his query is the one that shows whether it arrived.
    duel.ownerId = bob;
    backend().saveQueued(duel);
    run(1);
    startServer("server");
    // The test calls nothing on the backend after the restart, so the queue has to try again by
    // itself within this time.
    run(15);

    launch("bob");
    EXPECT_EQ(query<Duel>().size(), 1u);
}

TEST_F(BackendTest, ARetriedFirstSaveMakesOneRecordWhichThenBelongsToTheOpponent) {
    const std::string bob = introduce("bob");
    launch("ann");
    Duel duel;
    duel.ownerId = bob;
    duel.questions = {1, 2, 3};
    server.reset();
    EXPECT_EQ(save(duel), BackendError::NO_CONNECTION);
    startServer("server");
    EXPECT_EQ(save(duel), OK);
    // Repeating a save without a change is accepted and adds no record, which suits a client that
    // never received the first answer. The changed duel below is refused, because the record now
    // belongs to bob.
    EXPECT_EQ(save(duel), OK);
    ++duel.numRounds;
    EXPECT_EQ(save(duel), BackendError::FORBIDDEN);
    EXPECT_TRUE(query<Duel>().empty());

    launch("bob");
    const auto duels = query<Duel>();
    ASSERT_EQ(duels.size(), 1u);
    EXPECT_EQ(duels[0]->questions, duel.questions);
}

TEST_F(BackendTest, NobodyWritesAnotherPlayersRecordAndARefusalDoesNotBlockTheQueue) {
    Player forged;
    // The record carries bob's id, but is saved from ann's installation.
    forged.id = introduce("bob");
    forged.coins = 0;

    launch("ann");
    backend().saveQueued(forged);
    EXPECT_EQ(save(forged), BackendError::FORBIDDEN);
    // Ann's own save must still get through after the refused one in the queue.
    EXPECT_EQ(save(player()), OK);

    launch("bob");
    EXPECT_EQ(refresh(), OK);
    // Bob still has the 100 coins he had before, not the forged 0.
    EXPECT_EQ(player().coins, 100);
}

TEST_F(BackendTest, ASecondInstallationLogsInByMailAndFindsTheCoins) {
    for (const std::string installation : {"phone", "tablet"}) {
        launch(installation);
        // Only the phone sets the coins; the tablet can get them only by logging in.
        if (installation == "phone")
            player().coins = 777;
        ASSERT_EQ(save(player()), OK);
        // The first attempt only sends a mail, and the player stays a guest. Once the button
        // behind the mailed link is pressed, the same call succeeds.
        EXPECT_EQ(loginWithEmail("ann@example.com"), BackendError::FORBIDDEN);
        EXPECT_TRUE(lastError.mailSent);
        EXPECT_TRUE(player().isGuest());
        openMailedLinks();
        ASSERT_EQ(loginWithEmail("ann@example.com"), OK);
    }

    // Launching again shows that the login was stored and does not depend on the running app.
    launch("tablet");
    EXPECT_EQ(player().coins, 777);
    EXPECT_EQ(player().authType, AuthType::Email);
    EXPECT_EQ(player().authId, "ann@example.com");
}

TEST_F(BackendTest, OnlyASocialAccountsOwnerLogsInWithItsKeyAndOthersSeeOnlyTheName) {
    launch("ann");
    const std::string key = openSocialSession();
    ASSERT_EQ(loginWithKey(key), OK);
    EXPECT_EQ(player().authType, AuthType::Key);
    player().name = "ANN";
    player().coins = 777;
    ASSERT_EQ(save(player()), OK);

    launch("bob");
    // Bob has a session of his own, so he is refused because the key is not his and not for want
    // of a session.
    openSocialSession();
    EXPECT_EQ(loginWithKey(key), 401);
    EXPECT_TRUE(player().isGuest());
    const auto found = query<Player>({"authId == ?", {key}, 5});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name, "ANN");
    // Another player gets the name, but not the 777 coins stored in the record.
    EXPECT_NE(found[0]->coins, 777);
}

TEST_F(BackendTest, ThePlayerMovesToAnotherServerWithTheCoins) {
    launch("ann");
    player().coins = 777;
    // The new server starts under another name and has never seen ann, so the player and the coins
    // must come from her installation.
    startServer("another server");
    launch("ann");
    EXPECT_EQ(refresh(), OK);
    EXPECT_EQ(player().coins, 777);
}

} // namespace
} // namespace kits
