/*
 * Starts the built game as a child process and judges it from outside: by its exit status, its
 * error output and the window that xdotool finds on a virtual display.
 */
#include "tests/support/Player.h"
#include "tests/support/VirtualDisplay.h"

using namespace support;

TEST(DesktopProgram, SaysSoWhenThereIsNoDisplay) {
    const TemporaryFolder folder;
    ChildProcess game({builtProgram("quorvane"), "--data-dir", folder.path()}, {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"});
    EXPECT_EQ(game.finish(), 1);
    EXPECT_EQ(game.errorOutput(), "No display was found: start the game from a graphical desktop\n");
}

TEST(DesktopProgram, OpensAPhoneShapedWindowAndEndsNormallyOnASignal) {
    const VirtualDisplay display;
    for (const int signal : {SIGTERM, SIGINT}) {
        const TemporaryFolder folder;
        ChildProcess game({builtProgram("quorvane"), "--data-dir", folder.path()}, display.environment());
        // With --sync xdotool waits for a visible window of exactly that title. If none comes,
        // timeout ends it after 120 seconds, and the size check fails on the missing text instead
        // of hanging.
        ChildProcess probe({"timeout", "120", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quorvane$", "getwindowgeometry"}, display.environment());
        std::string geometry;
        while (const auto line = probe.readLine())
            geometry += *line;
        EXPECT_THAT(geometry, testing::HasSubstr("540x960"));

        game.signal(signal);
        EXPECT_EQ(game.finish(), 0) << game.errorOutput();
    }
}
