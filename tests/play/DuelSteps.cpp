/*
 * Plays a duel through the game's own screens, in steps that chain by where they leave the player.
 * challenge() and answerSet() end at the pack picker, where playOwnSet() starts; that one ends at
 * the message dialog, where pressSend() and send() start. The steps that play a set return its
 * questions, so that a test can compare what one player sent with what the other received. No
 * state is kept here between calls: what a step knows it reads from the Player it is given.
 */
#include "tests/play/DuelSteps.h"

#include "engine/runtime/Unicode.h"

namespace support::duel {
namespace {

constexpr double SETTLING_SECONDS = 1;
constexpr double REFRESH_PAUSE_SECONDS = 41;

} // namespace

std::string idOf(Player& player) {
    return player.record().at("id");
}

std::string nameOf(Player& player) {
    return player.record().at("name");
}

int coinsOf(Player& player) {
    return player.record().at("coins");
}

std::vector<int> idsOf(const Set& set) {
    std::vector<int> ids;
    for (const Question& question : set)
        ids.push_back(question.id);
    return ids;
}

Query row() {
    return ofClass("ChallangesRenderer");
}

Score shownScore(Player& player) {
    // The opponent's name and count, the colon, then the player's heading and count.
    const std::vector<std::string> texts = player.look().texts(row());
    // A row with the texts "Bob", "1", ":", a heading and "0" gives {1, 0}. A row with fewer
    // texts, or with no number in these places, throws.
    return {std::stoi(texts.at(1)), std::stoi(texts.at(4))};
}

bool isMyTurn(Player& player) {
    return player.sees(withTexture("skin9_green_round.png").inside(row()));
}

void closePopups(Player& player) {
    // One popup may follow another, so the view is taken afresh after every closing, and the loop
    // ends only when none of the three kinds is up. The wait comes before the look so that a popup
    // still on its way is noticed.
    for (;;) {
        player.wait(SETTLING_SECONDS);
        const View view = player.look();
        if (view.has(withName("adPicture")))
            player.tap(ofClass("SButton").inside(ofClass("OwnAdDisplay")).nth(1));
        else if (view.has(ofClass("RatingDialog")))
            player.back();
        else if (view.has(ofClass("AchievementDialog")))
            player.tap(withTexture("cross_btn.png").inside(ofClass("AchievementDialog")));
        else
            return;
    }
}

void openList(Player& player) {
    goToTitle(player);
    player.tapText(engine::unicode::toUpper(player.text("challanges")));
    player.waitForScreen("ChallangesScene");
    closePopups(player);
}

void refreshList(Player& player) {
    player.wait(REFRESH_PAUSE_SECONDS);
    player.tapTexture("refresh.png");
    player.wait(SETTLING_SECONDS);
}

void openFinder(Player& player) {
    player.tapText(player.text("newChallange"));
    player.wait(SETTLING_SECONDS);
}

void searchById(Player& player, const std::string& id) {
    player.tapText(player.text("findOpponentViaId"));
    player.wait(SETTLING_SECONDS);
    player.fill(ofClass("TextInput"), id);
    player.tapTexture("searchIcon.png");
}

void awaitReveal(Player& player, const std::string& opponentName) {
    player.waitFor(withText(opponentName).inside(ofClass("OpponentReveal")));
    player.wait(2.6);
    player.shot("duel-reveal");
    closePopups(player);
    player.waitFor(ofClass("PackPickerDialog"));
    player.wait(SETTLING_SECONDS);
}

void challenge(Player& player, Player& opponent) {
    openFinder(player);
    searchById(player, idOf(opponent));
    awaitReveal(player, nameOf(opponent));
}

Set playOwnSet(Player& player, std::string_view outcomes) {
    player.tap(withTexture("ok_btn.png").inside(ofClass("PackPickerDialog")));
    Set set = playQuestions(player, outcomes);
    player.waitFor(ofClass("SendToFriendDialog"));
    closePopups(player);
    return set;
}

// An empty message leaves the text field alone. Nothing is awaited after the tap, so a test can go
// on to an error dialog as well as to the list.
void pressSend(Player& player, const std::string& message) {
    if (!message.empty()) {
        player.fill(ofClass("TextInput"), message);
        player.shot("duel-message");
    }
    player.tapText(player.text("send"));
}

void send(Player& player, const std::string& message) {
    pressSend(player, message);
    player.waitForScreen("ChallangesScene");
    closePopups(player);
}

void skipComparison(Player& player) {
    // Without this wait the loop could still see the screen before, and return before the end
    // screen had come up.
    player.waitForScreen("EndGameScene");
    while (player.screen() == "EndGameScene") {
        player.back();
        player.wait(0.5);
    }
    closePopups(player);
}

Set answerSet(Player& player, std::string_view outcomes) {
    Set set = playQuestions(player, outcomes);
    skipComparison(player);
    player.waitFor(ofClass("PackPickerDialog"));
    return set;
}

void deleteChallenge(Player& player) {
    const engine::Point middle = player.find(row()).box.center();
    player.touch("press", middle);
    player.wait(1.5);
    player.touch("release", middle);
    player.shot("duel-delete");
    player.tap(withTexture("ok_btn.png").inside(ofClass("YesNoDialog")));
    player.wait(SETTLING_SECONDS);
}

} // namespace support::duel
