/*
 * Runs the pilot program as a process of its own and checks how it starts, refuses to start and
 * keeps time. Refusals are judged by exit code 1 and the error output, successful starts by the
 * screen, the log and the clock.
 */
#include "tests/support/Player.h"

using namespace support;
using testing::HasSubstr;

TEST(PilotProgram, RefusesABadStartWithOneLine) {
    const TemporaryFolder folder;
    const std::pair<std::string, const char*> CASES[] = {
        {"--colour", "--colour"},       {"--size=540", "--size"},  {"--size=0x960", "--size"},
        {"--size=540x960x2", "--size"}, {"--dpi=nan", "--dpi"},    {"--server=ftp://host", "--server"},
        {"--set=novalue", "--set"},     {"--clock=-5", "--clock"}, {"--data-dir=/proc/none", "/proc/none"}};
    for (const auto& [argument, complaint] : CASES) {
        // The default data folder is moved into a temporary one, which keeps the runs away from
        // the user's own data.
        ChildProcess pilot({builtProgram("quorvane-pilot"), argument}, {"XDG_DATA_HOME=" + folder.path().string()});
        EXPECT_EQ(pilot.finish(), 1) << argument;
        EXPECT_THAT(pilot.errorOutput(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(pilot.errorOutput(), '\n'), 1) << pilot.errorOutput();
    }
}

TEST(PilotProgram, RefusesASecondGameOnOneDataFolder) {
    Player first;
    // The first game must be up and hold the folder before the second one tries it.
    first.wait(0);
    ChildProcess second({builtProgram("quorvane-pilot"), "--data-dir", first.dataDir()});
    EXPECT_EQ(second.finish(), 1);
    EXPECT_THAT(second.errorOutput(), HasSubstr("in use"));
}

TEST(PilotProgram, PlaysOnWhenTheEmbeddedServerCannotStart) {
    Player player({.startAtOnce = false});
    // The link leads to a place under /proc where nothing can be created. It has to be there
    // before the game starts, hence the delayed start.
    std::filesystem::create_symlink("/proc/none", player.dataDir() / "server");
    player.start();
    player.waitForScreen("LoginScene");
    EXPECT_THAT(player.log(), HasSubstr("without the embedded server"));
}

TEST(PilotProgram, TheClockMovesOnlyWithFramesAndGoesOnAfterARestart) {
    Player player({.clock = 1'600'000'000});
    player.wait(3);
    EXPECT_EQ(player.look().unixTime, 1'600'000'003);
    player.restart(100);
    // After the restart the clock goes on from the 3 seconds played and adds the 100 passed here,
    // instead of returning to the time given at first. By the time of this look it stands one
    // second further.
    EXPECT_EQ(player.look().unixTime, 1'600'000'104);
}
