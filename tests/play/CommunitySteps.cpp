/*
 * Carries out the steps that the community tests share, on three levels: taps in the player's app,
 * rows written straight into the server's database, and commands of the server program. Functions
 * for the app start from the screen where the one before them ended and wait for the next, so
 * their order matters.
 */
#include "tests/play/CommunitySteps.h"

#include "engine/sql/Database.h"
#include "tests/play/MailLogin.h"
#include "tests/play/ProfileVisit.h"

#include <fmt/core.h>

namespace support {

void becomeCorrector(Player& player, const StandaloneServer& server, const std::string& address) {
    loginByMail(player, server, address);
    // The id to be privileged is known only after the login, and the restart then launches with
    // the changed configuration.
    player.options().config["superUsers"] = player.record()["id"];
    player.restart();
    goToProfile(player);
    dismissHints(player);
}

void openFromProfile(Player& player, const std::string& textKey, const std::string& screen) {
    const std::string label = player.text(textKey);
    // Some labels are drawn as they are in the texts and others in capitals, so whichever is on
    // screen is tapped.
    player.tapText(player.sees(withText(label)) ? label : engine::unicode::toUpper(label));
    player.waitForScreen(screen);
    player.wait(0.5);
}

void openRow(Player& player, const std::string& text) {
    player.tap(ofClass("ReviewRow").holding(withText(text)));
    player.wait(1);
}

void writeQuestion(Player& player, const std::string& text) {
    player.tapText(player.text("submitNewQuestion"));
    player.waitForScreen("SubmitQDetailScene");
    dismissHints(player);
    int input = 0;
    // Input 0 takes the question and inputs 1 to 4 the four answers, in this order.
    for (const std::string& entry :
         {text, std::string("Žlutá"), std::string("Modrá"), std::string("Šedá"), std::string("Bílá")})
        player.fill(ofClass("TextInput").nth(input++), entry);
}

void sendAndConfirm(Player& player) {
    player.tapText(player.text("send"));
    player.tap(withTexture("ok_btn.png").inside(ofClass("YesNoDialog")));
}

std::string flagAQuestion(Player& player) {
    startRound(player);
    const Question question = answerQuestion(player, 1);
    player.tapClass("FlagQButton");
    player.waitForText(player.text("questionFlagged"));
    player.restart();
    goToProfile(player);
    return question.text;
}

void addWaiting(const StandaloneServer& server, const std::string& table, const std::string& playerId, int count) {
    engine::sql::Database database(server.dataDir() / "server.db");
    // The table name is formatted in because SQL cannot bind an identifier; the player's id is a
    // bound value. The app is not told about these rows.
    for (int row = 0; row < count; ++row)
        database.run(fmt::format("INSERT INTO {}(edition, playerId, text) VALUES ('cz', ?, 'Jinde poslaná?')", table),
                     {playerId});
}

std::string moderate(const StandaloneServer& server, std::vector<std::string> arguments) {
    // The options go before the subcommand: {"flags"} becomes the program, --data-dir, the folder,
    // then flags.
    arguments.insert(arguments.begin(), {builtProgram("quorvane-server"), "--data-dir", server.dataDir()});
    ChildProcess command(arguments);
    std::string output;
    while (const auto line = command.readLine())
        output += *line + "\n";
    // A failed command fails the test but still returns what was printed.
    EXPECT_EQ(command.finish(), 0) << command.errorOutput();
    return output;
}

} // namespace support
