/*
 * Runs the built desktop program as a separate process and watches it from outside: its exit code,
 * its error output, its window and the questions that it stores. A virtual display stands in for
 * the desktop, and xdotool finds the window and clicks in it. Each game gets its own data folder,
 * except that the click test lets the program go on in the folder that a scripted player has
 * prepared.
 */
#include "tests/play/StoredQuestions.h"
#include "tests/support/Player.h"
#include "tests/support/Round.h"
#include "tests/support/VirtualDisplay.h"

using namespace support;

TEST(DesktopProgram, SaysSoWhenThereIsNoDisplay) {
    const TemporaryFolder folder;
    // The child must not see these variables, or a run from a real desktop would find a display
    // and open a window.
    ChildProcess game({builtProgram("quorvane"), "--data-dir", folder.path()},
                      {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"});
    EXPECT_EQ(game.finish(), 1);
    EXPECT_EQ(game.errorOutput(), "No display was found: start the game from a graphical desktop\n");
}

TEST(DesktopProgram, OpensAPhoneShapedWindowAndEndsNormallyOnASignal) {
    const VirtualDisplay display;
    for (const int signal : {SIGTERM, SIGINT}) {
        const TemporaryFolder folder;
        ChildProcess game({builtProgram("quorvane"), "--data-dir", folder.path()}, display.environment());
        // With --sync the search waits until the window is visible, and timeout ends the wait
        // after 120 seconds if it never is. Reading to the end of the output also makes sure that
        // the signal is sent to a game that is already up.
        ChildProcess probe({"timeout", "120", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quorvane$",
                            "getwindowgeometry"},
                           display.environment());
        std::string geometry;
        while (const auto line = probe.readLine())
            geometry += *line;
        EXPECT_THAT(geometry, testing::HasSubstr("540x960"));

        game.signal(signal);
        EXPECT_EQ(game.finish(), 0) << game.errorOutput();
    }
}

class DesktopProgramInEdition : public testing::TestWithParam<std::string> {};

TEST_P(DesktopProgramInEdition, PlaysAQuestionWithRealClicks) {
    // The pilot gets the login and the hints out of the way, and notes where things are.
    Player scout({.edition = GetParam(), .size = "540x960", .clock = std::time(nullptr)});
    scout.tapTexture("fbIconBig.png");
    scout.waitForScreen("TitleScene");
    scout.wait(3);
    // Collects the three places to click in the order of play: new game, play, and an answer. They
    // fit the real window because the scout has the same size, 540x960.
    std::vector<engine::Point> way{scout.find(withText(scout.text("newGame"))).box.center()};
    goToPackChoice(scout);
    way.push_back(scout.find(withText(scout.text("createGamePlay"))).box.center());
    startRound(scout);
    way.push_back(scout.find(ofClass("AnswerButton")).box.center());
    // The scout has to end before the program opens the same data folder.
    scout.quit();

    // The window tells nobody how far it has got, so the same clicks are repeated; out of turn they do no harm.
    const VirtualDisplay display;
    // The long time limit keeps the question open, so a stored result comes from a click and not
    // from the clock.
    ChildProcess game(
        {builtProgram("quorvane", GetParam()), "--data-dir", scout.dataDir(), "--set", "timeOutSec=10000"},
        display.environment());
    const auto hasAnswered = [&] { return countStoredQuestions(scout.dataDir(), "answerResult != 0") > 0; };
    // An answer left by the scout would end the loop before its first click, and the test would
    // pass without trying the window.
    ASSERT_FALSE(hasAnswered());
    for (int lap = 0; lap < 200 && !hasAnswered(); ++lap) {
        for (const engine::Point at : way) {
            // "%1" is xdotool's name for the first window that the search found, which makes the
            // coordinates relative to it. The short sleep gives the game time to react before the
            // next click.
            ChildProcess mouse({"timeout", "120", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                                "^Quorvane$", "mousemove", "--window", "%1", std::to_string(std::lround(at.x)),
                                std::to_string(std::lround(at.y)), "click", "1", "sleep", "0.4"},
                               display.environment());
            // A window that closes while xdotool walks the tree, such as one the driver makes for itself, fails
            // that walk; the next lap clicks again.
            const int status = mouse.finish();
            if (status != 0 && mouse.errorOutput().find("BadWindow") != std::string::npos)
                continue;
            // Any other failure ends the test at once, with the output of both programs to explain
            // it.
            ASSERT_EQ(status, 0) << mouse.errorOutput() << game.errorOutput();
        }
    }
    EXPECT_TRUE(hasAnswered());
    game.signal(SIGTERM);
    EXPECT_EQ(game.finish(), 0) << game.errorOutput();
}

INSTANTIATE_TEST_SUITE_P(Editions, DesktopProgramInEdition, testing::Values("cs_CZ", "de_DE", "pl"),
                         [](const auto& edition) { return edition.param; });
