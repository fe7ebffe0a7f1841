/*
 * Breaks the local database in two ways and checks that one failure reaches the player as a dialog
 * while the other ends the start.
 */
#include "tests/rig/GameRig.h"

using namespace support;

namespace quorvane {
namespace {

using StartUpTest = GameRig;

TEST_F(StartUpTest, AStoreThatFailsWhileTheSheetsLoadIsReportedToThePlayer) {
    options.configOverrides["databaseKey"] = "wrong";
    expectedErrors = 1;
    start();
    enterGame();
    EXPECT_TRUE(look().has(ofClass("ErrorDialog")));
}

TEST_F(StartUpTest, ADatabaseThatCannotBeInstalledEndsTheStart) {
    // A directory with something in it cannot be overwritten by a file.
    create_directories(folder.path() / "database.db.new" / "in-the-way");
    start();
    game().showScreen("LoadingScene");
    EXPECT_THAT([] { engine::runtime().throwIfFailed(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("database.db")));
}

} // namespace
} // namespace quorvane
