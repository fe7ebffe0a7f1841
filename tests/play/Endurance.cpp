#include "tests/play/Endurance.h"

#include "tests/play/CommunitySteps.h"
#include "tests/play/DuelSteps.h"
#include "tests/play/ProfileVisit.h"

namespace support {
namespace {

constexpr int MOST_TRIES_TO_LEAVE = 150;
/// The editor's typing limit of a name.
constexpr int LONGEST_NAME = 22;

void logInAsCorrector(Player& player) {
    player.tapTexture("fbIconBig.png");
    player.waitForScreen("TitleScene");
    player.options().config["superUsers"] = duel::idOf(player);
    player.options().record = {{"coins", 1500}, {"bombs", 40}, {"packs", {7, 8, 11}}};
    // Late enough for an update, which fetches the packs.
    player.restart(200'000);
}

void startAQuestion(Player& player, const std::string& text) {
    dismissHints(player);
    openFromProfile(player, "myQuestions", "SubmitQScene");
    writeQuestion(player, text);
}

} // namespace

int runLength(const char* variable, int shortRun) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : shortRun;
}

void becomeAdvanced(Player& player, const StandaloneServer& server) {
    logInAsCorrector(player);
    flagAQuestion(player);
    startAQuestion(player, "Co je to rozepsaná otázka?");

    Player rival({.serverUrl = server.url(), .seed = player.options().seed + 1000});
    logInAsCorrector(rival);
    duel::openList(rival);
    duel::openFinder(rival);
    duel::searchById(rival, duel::idOf(player));
    rival.waitFor(ofClass("PackPickerDialog"));
    duel::closePopups(rival);
    duel::playOwnSet(rival, "RRWRRW");
    duel::send(rival);
    rival.restart();
    goToProfile(rival);
    startAQuestion(rival, "Co má korektor posoudit?");
    sendAndConfirm(rival);
    rival.waitForScreen("SubmitQScene");

    player.restart();
    goToTitle(player);
}

void findWayToTitle(Player& player) {
    for (int attempt = 0; attempt < MOST_TRIES_TO_LEAVE; ++attempt) {
        // The back key ends the game on the login screen.
        if (!player.isRunning())
            player.start();
        const View view = player.look();
        if (view.screen == "TitleScene")
            return;
        if (view.inTransition || view.screen.starts_with("Loading")) {
            player.wait(1);
            continue;
        }

        // A set that could not be sent waits on its screen until it has gone.
        const std::vector<Query> waysOut{withTexture("cross_btn.png").inside(ofClass("AchievementDialog")),
                                         withTexture("ok_btn.png").inside(ofClass("ErrorDialog")),
                                         withText(player.text("exit")).inside(ofClass("PauseDialog")),
                                         withText(player.text("send")).inside(ofClass("SendToFriendDialog")),
                                         withName("sendAgain"),
                                         withTexture("arrow_next.png").inside(ofClass("MinigameEndDialog")),
                                         withName("next").inside(ofClass("QEndDialog")),
                                         withTexture("profesor.png"),
                                         withText(player.text("skipLogin")).inside(ofClass("LoginScene"))};
        const auto way = std::ranges::find_if(waysOut, [&](const Query& query) { return view.has(query); });
        // Something may lie over that way out, so every fifth try is the key.
        if (way != waysOut.end() && attempt % 5 != 4 && !view.find(*way).shown.isEmpty())
            player.tapAt(view.find(*way).shown.center());
        // The outfits' dialog leaves the back key to the editor, which keeps a refused name: a tap beside it closes it.
        else if (view.has(ofClass("PremiumClothesDialog")) && attempt % 2 == 0)
            player.tapAt({view.stage.width / 2, 1});
        else if (view.screen == "ProfilePicEditorScene" && attempt % 3 == 0 && view.has(ofClass("TextInput")))
            player.tapAt(view.find(ofClass("TextInput")).box.center());
        else
            player.key("escape");
        // The editor keeps a refused name, and a full field takes no more letters, so the name is typed anew.
        if (player.isRunning() && player.screen() == "ProfilePicEditorScene" && player.sees(withName("caret"))) {
            for (int letter = 0; letter < LONGEST_NAME; ++letter)
                player.key("backspace");
            player.type("Anna");
        }
        if (player.isRunning())
            player.wait(1);
    }
    throw std::runtime_error("The player cannot get out. " + player.look().summary());
}

} // namespace support
