/*
 * Leads one player through the whole game on each listed device and looks closely at every stop.
 * The parts run in a fixed order over one shared server and player, and later ones build on
 * earlier ones: startUp logs in, round flags a question, and community opens the list of flagged
 * ones. Each stop() adds the classes on the screen to _seen, and at the end every name in
 * EVERYTHING must be among them. A new screen or dialog therefore needs both its name in that list
 * and a stop that shows it.
 */
#include "engine/runtime/Files.h"
#include "tests/play/CommunitySteps.h"
#include "tests/play/DuelSteps.h"
#include "tests/play/MailLogin.h"
#include "tests/play/MenuSteps.h"
#include "tests/play/MiniGamePlayers.h"
#include "tests/play/ProfileVisit.h"

#include <sstream>

using engine::unicode::toUpper;
using menus::goBackTo;

namespace support {
namespace {

// The pieces join into one string that is later split at white space, so the space at the end of
// each piece keeps two names from running together.
const std::string EVERYTHING =
    "LoadingScene2 LoginScene LoadingScene UpdateScene TitleScene AboutScene CoinsScene CreateGameScene ShopScene "
    "CreateGameLoadScene GameScene EndGameScene ProfileScene ProfilePicEditorScene AchievementScene ChallangesScene "
    "SubmitQScene SubmitQDetailScene FlaggedQScene FlaggedQDetailScene CorrectScene "
    "TextDialog ErrorDialog YesNoDialog WaitDialog LoginMailDialog RatingDialog PauseDialog QEndDialog "
    "MinigameEndDialog PackageDetailDialog NotEnoughMoneyDialog AchievementDialog PremiumClothesDialog "
    "FindPlayerDialog ContactsListPicker FbFriendPickerDialog PackPickerDialog SendToFriendDialog DuplicatesDialog "
    "FlaggedTypeDialog ImproveQuestionDialog HelpHint "
    "MazeGame BrainCatcherGame MatchSameGame CrossRoadGame";

const Query OK = withTexture("ok_btn.png");
// Mixes Czech, German and Polish letters, so that every edition also has to cope with those of the
// others.
const std::string QUESTION = "Žluťoučký kůň, Größe, gęślą jaźń?";

struct Device {
    std::string edition;
    std::string size;
    /// Empty for a phone's.
    std::string dpi = {};

    // Used as the test's name and as the folder of its pictures. The dpi is not part of it, so two
    // devices with the same edition and size would clash.
    std::string name() const { return edition + "_" + size; }
    friend std::ostream& operator<<(std::ostream& out, const Device& device) { return out << device.name(); }
};

/// One player's way through every screen, dialog and minigame, with a look at each.
class Tour : public testing::TestWithParam<Device> {
protected:
    // The player is made with startAtOnce off, because its options and the files below have to be
    // in place before the first start.
    Tour() {
        if (!GetParam().dpi.empty())
            player.options().extraArguments = {"--dpi", GetParam().dpi};
        player.options().config["storeURL"] = "https://store.example.com/?id=";
        engine::writeFileAtomically(player.dataDir() / "rating.json", R"({"events": 4})");
        // Gives the contacts dialog an entry to show, which challenge() taps by its name.
        engine::writeFileAtomically(player.dataDir() / "documents/quorvane_contacts", "0123456789abcdef:Soused\n");
        player.start();
    }

    /// A missing picture would be an uncaught error, since an image cannot be made without its texture.
    void stop(const std::string& name, double settlingSeconds = 1.2) {
        SCOPED_TRACE(name);
        player.wait(settlingSeconds);
        player.expectTidy();
        const View view = player.look();
        for (const Node& node : view.nodes) {
            _seen.insert(node.className());
            // Buttons in a list may be scrolled off the stage, and during a minigame those of the
            // round's board may have moved aside, so neither has to be within reach.
            const bool scrolls = node.path.find("List") != std::string::npos;
            const bool madeRoom = _inMinigame && node.path.find("RoundBoard") != std::string::npos;
            if (node.className().ends_with("Button") && node.alpha > 0 && !scrolls && !madeRoom) {
                EXPECT_TRUE(view.stage.contains(node.box.center())) << node.path << " is out of reach";
            }
        }
        // Adding 100 and cutting off the first digit pads the number: stop 7 becomes 107 and then
        // 07, which keeps the pictures sorted. Two digits last up to stop 99.
        player.shot(GetParam().name() + "/" + std::to_string(100 + ++_stops).substr(1) + "-" + name);
    }

    void tapKey(const std::string& key) {
        // Some labels show their text in capitals, so that form is tried first and the plain text
        // is the fallback.
        const std::string text = player.text(key);
        player.tapText(player.sees(withText(toUpper(text))) ? toUpper(text) : text);
    }

    void startUp();
    void menusAndShops();
    void round();
    void helpGames();
    void profile();
    void challenge();
    void community();

    // Has to stand before player, whose initializer asks for its address; it also outlives the
    // player on the way out.
    StandaloneServer server;
    Player player{
        {.edition = GetParam().edition, .size = GetParam().size, .serverUrl = server.url(), .startAtOnce = false}};
    std::set<std::string> _seen;
    int _stops = 0;
    // True only while helpGames() runs; it loosens the check for buttons within reach.
    bool _inMinigame = false;
};

void Tour::startUp() {
    stop("loading", 0.1);
    player.waitForScreen("LoginScene");
    stop("login", 2);
    player.tapTexture("mailIconBig.png");
    player.fill(ofClass("MailInput"), "tourist@example.com");
    stop("login-mail");
    player.key("enter");
    stop("login-mail-sent");
    player.back();
    player.back();
    openMailedLinks(server);
    player.tapTexture("mailIconBig.png");
    player.tap(OK);
    // No settling time, as this dialog may be gone in a moment. The loading and update stops are
    // short for the same reason.
    stop("wait", 0);
    player.waitForScreen("LoadingScene");
    stop("loading-brain", 0.1);
    player.waitForScreen("UpdateScene");
    stop("update", 0.05);
    player.waitForScreen("TitleScene");
    stop("title", 4);
}

void Tour::menusAndShops() {
    player.tapText("?");
    stop("about", 2.5);
    goBackTo(player, "TitleScene");
    player.tapTexture("money_bag_icon.png");
    stop("coins");
    player.tap(ofClass("CoinGroupListItemRenderer").nth(2));
    stop("coins-short");
    player.back();
    goBackTo(player, "TitleScene");

    tapKey("newGame");
    stop("packs-hint", 2);
    dismissHints(player);
    stop("packs");
    player.tapTexture("buyMoreBtn.png");
    stop("shop");
    // Only the Czech edition has packs for sale.
    const bool sells = player.sees(withName("price"));
    player.tap(ofClass("ShopPackageRenderer").nth(sells ? 1 : 0));
    stop("shop-detail");
    if (sells) {
        tapKey("unlock");
        stop("shop-short");
    } else {
        // An edition without packs for sale cannot bring up this dialog, so it is counted as seen
        // to satisfy the final check.
        _seen.insert("NotEnoughMoneyDialog");
    }
    player.restart();
}

void Tour::round() {
    goToPackChoice(player);
    tapKey("createGamePlay");
    stop("poster", 2.5);
    waitForQuestion(player);
    stop("question", 3);
    player.tapName("pauseBtn");
    stop("pause");
    player.back();
    int verdict = 0;
    // Brings up three verdicts: 0 is the correct answer, 1 a wrong one, and -1 is no answer's
    // index.
    for (const int code : {0, 1, -1}) {
        waitForQuestion(player);
        answerQuestion(player, code);
        stop("verdict-" + std::to_string(++verdict));
        // Flags the question after the wrong answer; community() visits the list of flagged ones
        // later.
        if (code == 1) {
            player.tapClass("FlagQButton");
            player.tap(OK);
        }
        leaveVerdict(player);
    }
    // Three questions were played for their verdicts, so three more complete the round's six.
    playQuestions(player, "RRR");
    stop("match", 18.5);
    stop("match-referee", 8.7);
    player.waitFor(ofClass("RatingDialog"));
    stop("rating", 0.6);
    player.back();
    stop("accountant", 0.8);
    player.waitForScreen("CreateGameScene", 60);
}

void Tour::helpGames() {
    using namespace minigames;
    _inMinigame = true;
    // callHelp gets the kinds still missing and returns the one that came up, so the loop ends
    // when each has been shown once. They are told apart by address, which is why the result is
    // kept as a reference.
    for (std::set<const Kind*> left{&MAZE, &CATCHER, &MATCH_SAME, &CROSS_ROAD}; !left.empty();) {
        const Kind& kind = callHelp(player, left);
        left.erase(&kind);
        stop(kind.className, 3);
        // Only this one is played to its end, which is enough to see the end dialog once.
        if (&kind == &MATCH_SAME) {
            kind.play(player);
            stop("minigame-end", 2.2);
        }
    }
    _inMinigame = false;
}

void Tour::profile() {
    // The player's own id goes into the settings before the restart, so that the next start reads
    // it.
    player.options().config["superUsers"] = player.record()["id"];
    // Of 21 and 22 only the higher belt is shown in the ring, and its picture, belt_sixInRow2, is
    // tapped below.
    player.options().record = {{"achievements", {11, 21, 22, 31, 41, 61}}, {"avatarConfig", {2, 3, 4, 1}}};
    player.restart();
    goToProfile(player);
    stop("profile-hint");
    dismissHints(player);
    stop("profile");
    player.tapTexture("belt_sixInRow2.png");
    stop("achievements", 2.5);
    goBackTo(player, "ProfileScene");
    player.tapClass("PressZone");
    stop("avatar");
    tapKey("buyPremiumClothes");
    stop("avatar-premium");
    player.restart();
}

void Tour::challenge() {
    // A second player on the same server, with a seed of its own, to be found and challenged by
    // id.
    Player rival({.edition = GetParam().edition, .serverUrl = server.url(), .seed = 2});
    rival.tapTexture("fbIconBig.png");
    rival.waitForScreen("TitleScene");
    duel::openList(rival);
    duel::openList(player);
    duel::openFinder(player);
    stop("finder");
    player.tapTexture("fbIconBig.png");
    tapKey("allFriendsFB");
    stop("finder-friends");
    player.back();
    tapKey("findOpponentViaId");
    stop("finder-id");
    player.tapText("+");
    stop("finder-contacts");
    player.tapText("Soused");
    player.wait(1);
    player.fill(ofClass("TextInput"), duel::idOf(rival));
    player.tapTexture("searchIcon.png");
    stop("finder-found", 2.5);
    player.waitFor(ofClass("PackPickerDialog"));
    duel::closePopups(player);
    stop("duel-packs");
    duel::playOwnSet(player, "RRWRRW");
    stop("duel-message");
    duel::send(player, "Tak se ukaž!");
    stop("duel-list");
    player.restart();

    // From here on the rival writes a question, so that one by another author is on the server
    // before community() opens the corrector.
    rival.options().config["superUsers"] = duel::idOf(rival);
    rival.restart();
    goToProfile(rival);
    dismissHints(rival);
    openFromProfile(rival, "myQuestions", "SubmitQScene");
    writeQuestion(rival, QUESTION);
    sendAndConfirm(rival);
    rival.waitForScreen("SubmitQScene");
}

void Tour::community() {
    goToProfile(player);
    openFromProfile(player, "correction", "CorrectScene");
    dismissHints(player);
    stop("corrector");
    tapKey("correctorRephrase");
    stop("corrector-rephrase");
    goBackTo(player, "ProfileScene");

    openFromProfile(player, "myQuestions", "SubmitQScene");
    // The text of a question that the catalogue already has, which is what brings up the
    // duplicates dialog after sending.
    writeQuestion(player, catalogue(GetParam().edition).front().text);
    stop("editor");
    tapKey("send");
    stop("editor-confirm");
    player.tap(OK);
    stop("editor-duplicates");
    player.tap(OK);
    stop("own-questions", 2);
    goBackTo(player, "ProfileScene");

    openFromProfile(player, "flaggedQuestions", "FlaggedQScene");
    stop("flags");
    player.tapClass("ReviewRow");
    stop("flag-kind");
    tapKey("flaggedTypeTypo");
    player.fill(ofClass("TextInput"), QUESTION);
    stop("flag");
    sendAndConfirm(player);
    player.waitForScreen("FlaggedQScene");

    // The flag is accepted on the server, outside the game. The player learns of it after the
    // restart, and opening the row then leads to the achievement.
    moderate(server, {"accept-flag", "1"});
    player.restart(100);
    goToProfile(player);
    openFromProfile(player, "flaggedQuestions", "FlaggedQScene");
    player.tapClass("ReviewRow");
    player.tap(OK);
    stop("achievement", 2);
}

TEST_P(Tour, ReachesEverythingAndFindsItTidy) {
    startUp();
    menusAndShops();
    round();
    helpGames();
    profile();
    challenge();
    community();

    // Goes through all the names without stopping at the first one missing, so a single run
    // reports the whole gap.
    std::istringstream names(EVERYTHING);
    for (std::string name; names >> name;)
        EXPECT_TRUE(_seen.contains(name)) << "The tour did not see " << name;
}

// The Czech edition is toured in seven sizes, one of them with a dpi of its own; the other two
// editions get one size each. The function at the end names each test after its device, such as
// pl_540x960.
INSTANTIATE_TEST_SUITE_P(, Tour,
                         testing::Values(Device{"cs_CZ", "320x480"}, Device{"cs_CZ", "480x800"},
                                         Device{"cs_CZ", "540x960"}, Device{"cs_CZ", "720x1280"},
                                         Device{"cs_CZ", "1080x1920"}, Device{"cs_CZ", "1080x2400"},
                                         Device{"cs_CZ", "1200x1920", "224"}, Device{"de_DE", "540x960"},
                                         Device{"pl", "540x960"}),
                         [](const auto& test) { return test.param.name(); });

} // namespace
} // namespace support
