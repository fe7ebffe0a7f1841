/*
 * Confronts the game with bad server replies, damaged files, a full disk and a missing asset, and
 * checks that it reports the trouble or carries on. For the server tests a LossyLink stands
 * between the player and a working server. Each attempt reaches a feature over the intact link,
 * sets the fault for one action, then lifts it and finds the way back to the title. The file tests
 * instead change the data folder, the room for writing or the installation around the game.
 */
#include "engine/runtime/Files.h"
#include "engine/runtime/Random.h"
#include "tests/play/CommunitySteps.h"
#include "tests/play/DuelSteps.h"
#include "tests/play/Endurance.h"
#include "tests/play/LossyLink.h"
#include "tests/play/MailLogin.h"
#include "tests/play/MenuSteps.h"
#include "tests/play/ProfileVisit.h"

#include <sys/resource.h>

#include <csignal>

namespace fs = std::filesystem;

namespace support {

// Stands outside the unnamed namespace, where argument-dependent lookup would not find it. The
// names are indexed by the enum's value, so their order must follow that of Fault, and they become
// the suffixes of the test names.
void PrintTo(Fault fault, std::ostream* out) {
    constexpr const char* NAMES[] = {"None", "Refusal", "Hang", "ServerError", "CutOff", "WrongTypes"};
    *out << NAMES[static_cast<int>(fault)];
}

namespace {

const Query ERROR = ofClass("ErrorDialog");
const Query OK = withTexture("ok_btn.png");

/// An advanced player who tries everything that needs the server while all of its answers are bad.
class BadServer : public testing::TestWithParam<Fault> {
protected:
    /// Longer than three tries of any call.
    static constexpr double LONGEST_WAIT_SECONDS = 120;

    /// A reply of the right shape and the wrong types may pass for an empty one, and then there is nothing to report.
    void attempt(const std::string& what, const std::function<void()>& prepare, const std::function<void()>& act,
                 const std::string& errorKey = "") {
        SCOPED_TRACE(what);
        player.restart(100);
        goToTitle(player);
        // Runs over the intact link, so that only the action itself meets the fault.
        prepare();
        link.setFault(GetParam());
        act();
        if (GetParam() == Fault::WrongTypes) {
            player.wait(10);
        } else {
            player.waitFor(ERROR, LONGEST_WAIT_SECONDS);
            // Without a key, any error dialog will do.
            if (!errorKey.empty()) {
                EXPECT_THAT(player.look().texts(ERROR), testing::Contains(testing::HasSubstr(player.text(errorKey))));
            }
        }
        player.expectTidy();
        // Lifted before leaving, because a set that could not be sent holds its screen until it
        // has gone. This also releases requests that still hang.
        link.setFault(Fault::None);
        findWayToTitle(player);
    }

    std::function<void()> opening(const std::string& key, const std::string& screen) {
        // The key and the screen are captured by value, since the function runs after these
        // parameters are gone.
        return [=, this] { openFromProfile(player, key, screen); };
    }

    // The order matters: the link needs the server's address and the player needs the link's.
    // Destruction runs the other way, so the game goes first.
    StandaloneServer server;
    LossyLink link{server.url()};
    Player player{{.serverUrl = link.url()}};
};

TEST_P(BadServer, EveryFeatureSaysSoAndTheGameGoesOn) {
    const std::string failed = "serverConnectionFailed";
    const auto nothing = [] {};
    const auto toProfile = [&] { goToProfile(player); };
    // The link has no fault yet, and the rival in there talks to the server directly.
    becomeAdvanced(player, server);

    // The update happens at launch, so the action is a restart. Only a refused connection is
    // expected to be reported as such; the other reported faults have the update's own message.
    attempt(
        "update", nothing, [&] { player.restart(200'000); },
        GetParam() == Fault::Refusal ? failed : "updateQuestionsFailed");
    attempt("own questions", toProfile, opening("myQuestions", "SubmitQScene"), failed);
    attempt("flags", toProfile, opening("flaggedQuestions", "FlaggedQScene"), failed);
    attempt("correcting", toProfile, opening("correction", "CorrectScene"), failed);
    attempt(
        "sending a question",
        [&] {
            // The question is written beforehand, so the fault hits nothing but its sending.
            toProfile();
            openFromProfile(player, "myQuestions", "SubmitQScene");
            writeQuestion(player, "Dojde tahle otázka?");
        },
        [&] { sendAndConfirm(player); }, failed);
    attempt("reloading the player", toProfile, [&] {
        player.tapTexture("refresh.png");
        player.tap(OK);
    });
    attempt(
        "finding an opponent",
        [&] {
            duel::openList(player);
            duel::openFinder(player);
        },
        [&] { duel::searchById(player, "0123456789abcdef"); });
    attempt(
        "sending a set",
        [&] {
            duel::openList(player);
            player.tap(duel::row());
            duel::answerSet(player, "RRRRRR");
            duel::playOwnSet(player, "RRRRRR");
        },
        [&] { duel::pressSend(player); });
    attempt(
        "buying a pack",
        [&] {
            menus::openShop(player);
            // A package that still shows a price is one that can be bought.
            player.tap(ofClass("ShopPackageRenderer").holding(withName("price")).nth(0));
        },
        [&] { player.tapText(player.text("unlock")); });

    // The pack that was bought meanwhile comes with the next update.
    player.restart(200'000);
    // A last round shows that the questions are still playable after all the bad replies.
    playRound(player, "R");
}

INSTANTIATE_TEST_SUITE_P(, BadServer,
                         testing::Values(Fault::Refusal, Fault::Hang, Fault::ServerError, Fault::CutOff,
                                         Fault::WrongTypes),
                         testing::PrintToStringParamName());

std::string truncated(std::string content) {
    // The division rounds down, so a file of one byte becomes empty.
    return content.substr(0, content.size() / 2);
}

/// The beginning stays sound, which is the harder case.
std::string scrambled(std::string content) {
    // A fixed seed damages a file in the same way on every run.
    engine::Random random(1);
    // The first third is kept, then one byte in every 1 to 20 is replaced. Of 300 bytes the first
    // 100 stay as they are, and an empty file stays empty.
    for (std::size_t i = content.size() / 3; i < content.size(); i += 1 + random.below(20))
        content[i] = static_cast<char>(random.below(256));
    return content;
}

TEST(BadFiles, WithAnyOneFileDamagedTheGameStartsAndPlays) {
    StandaloneServer server;
    Player player({.serverUrl = server.url()});
    becomeAdvanced(player, server);
    duel::openList(player);
    player.tap(duel::row());
    duel::answerSet(player, "RRRRRR");
    // Once on the embedded server too, so that its files are among them.
    player.options().serverUrl.clear();
    player.restart(200'000);
    goToTitle(player);
    // The game has to be closed before its folder is copied, or the copy could catch a file half
    // written.
    player.quit();

    const TemporaryFolder sound;
    fs::copy(player.dataDir(), sound.path(), fs::copy_options::recursive);
    // Walks the copy, because the player's own folder is deleted and refilled on each pass.
    for (const auto& entry : fs::recursive_directory_iterator(sound.path())) {
        if (!entry.is_regular_file())
            continue;
        for (const auto damage : {truncated, scrambled}) {
            const fs::path file = entry.path().lexically_relative(sound.path());
            SCOPED_TRACE(file.string() + (damage == truncated ? " truncated" : " scrambled"));
            // Everything is restored first, so that exactly one file is damaged and nothing from
            // the previous pass remains.
            fs::remove_all(player.dataDir());
            fs::copy(sound.path(), player.dataDir(), fs::copy_options::recursive);
            engine::writeFileAtomically(player.dataDir() / file, damage(engine::readFile(entry).value()));

            // Late enough for an update, which refills a question database that had to be replaced.
            player.restart(200'000);
            player.wait(3);
            findWayToTitle(player);
            player.tapText(engine::unicode::toUpper(player.text("challanges")));
            player.wait(2);
            findWayToTitle(player);
            playRound(player, "R");
            // Closed before the next pass removes the folder under it.
            player.quit();
        }
    }
    EXPECT_THAT(player.log(), testing::Not(testing::HasSubstr("without the embedded server")));
}

TEST(BadFiles, OnAFullDiskTheGameSaysSoGoesOnAndSavesOnceThereIsRoom) {
    // The game inherits this, so its writes fail instead of ending it.
    std::signal(SIGXFSZ, SIG_IGN);
    Player player;
    player.allowUncaughtErrors();
    const auto setRoom = [&](rlim_t bytes) {
        // Only the soft limit changes. The hard one stays unlimited, so that the room can be given
        // back later.
        const rlimit limit{bytes, RLIM_INFINITY};
        ASSERT_EQ(prlimit(player.processId(), RLIMIT_FSIZE, &limit, nullptr), 0);
    };
    const auto dismissErrors = [&] {
        // Waits before each look, because closing one error may bring up another.
        for (player.wait(1); player.sees(ERROR); player.wait(1))
            player.tap(OK.inside(ERROR));
    };
    startRound(player);

    setRoom(0);
    player.tap(answerButton(shownQuestion(player).answers[0]));
    player.waitFor(withTextContaining(player.text("uncaughtErrorMessage")));
    // Question 0 was answered above, so these five complete the round of six.
    for (int question = 1; question < 6; ++question) {
        dismissErrors();
        dismissHints(player);
        leaveVerdict(player);
        // Leaving the verdict may bring up errors too, and they would cover the next question.
        dismissErrors();
        waitForQuestion(player);
        player.tap(answerButton(shownQuestion(player).answers[0]));
    }
    dismissErrors();
    dismissHints(player);
    leaveVerdict(player);
    player.wait(40);
    findWayToTitle(player);

    setRoom(RLIM_INFINITY);
    // Time for a save now that writing works again. The kill that follows allows none on the way
    // out.
    player.wait(1.5);
    player.kill();
    player.start();
    goToTitle(player);
    // The round was finished while no file could be written, so its result was kept in memory and
    // saved afterwards.
    EXPECT_EQ(player.record()["coins"], 108);
}

TEST(BadFiles, AMissingAssetEndsTheStartWithItsName) {
    const TemporaryFolder prefix;
    fs::create_directories(prefix.path() / "bin");
    fs::create_directories(prefix.path() / "share");
    fs::copy(builtProgram("quorvane-pilot"), prefix.path() / "bin");
    // A private copy of the installation, so that removing an asset leaves the real one intact.
    fs::copy(engine::installedFilesDir("quorvane"), prefix.path() / "share/quorvane", fs::copy_options::recursive);
    fs::remove(prefix.path() / "share/quorvane/assets/gfx/HDPI/ui.png");

    ChildProcess game({prefix.path() / "bin/quorvane-pilot", "--data-dir", prefix.path() / "data"});
    game.writeLine(R"({"do":"wait","seconds":5})");
    EXPECT_EQ(game.finish(), 1);
    EXPECT_THAT(game.errorOutput(), testing::HasSubstr("ui.png"));
}

} // namespace
} // namespace support
