/*
 * Goes through the ways into the game: skipping the login, a mail address and the social login,
 * with and without a server. Each test starts with an installation of its own and follows its
 * screens, from the login over a possible update to the title. What must last is checked by
 * comparing whole saved records, before and after a restart or between two installations of one
 * account.
 */
#include "engine/runtime/Files.h"
#include "tests/play/MailLogin.h"
#include "tests/support/Player.h"
#include "tests/support/StandaloneServer.h"

namespace support {
namespace {

TEST(Login, AFreshInstallSkipsUpdatesAndIsNotAskedTwice) {
    Player player;
    player.waitForScreen("LoginScene");
    player.shot("login");
    player.expectTidy();
    player.tapText(player.text("skipLogin"));
    player.waitForText(player.text("registrationInfo"));
    player.tapTexture("ok_btn.png");
    player.waitForScreen("UpdateScene");
    player.wait(0.9);
    player.shot("update");
    player.waitForScreen("TitleScene");
    const auto guest = player.record();

    player.restart();
    player.tapText(player.text("skipLogin"));
    // The prefix covers both LoginScene and the loading screens, so the wait ends at the first
    // screen after them. A repeated update would stop it at UpdateScene and fail the comparison.
    EXPECT_EQ(
        player.waitUntil("the loading to end", [](const View& view) { return !view.screen.starts_with("Lo"); }).screen,
        "TitleScene");
    EXPECT_EQ(player.record(), guest);
}

TEST(Login, AServerThatGoesAwayFailsTheUpdateAndTheNextStartTriesAgain) {
    StandaloneServer server;
    Player player({.serverUrl = server.url()});
    player.tapText(player.text("skipLogin"));
    // Stopped while the game still waits for the confirmation, so the update that follows finds no
    // server.
    server.stop();
    player.tapTexture("ok_btn.png");
    player.waitForText(player.text("serverConnectionFailed"));
    player.tapTexture("ok_btn.png");
    player.waitForScreen("TitleScene");

    server.start();
    player.restart();
    player.tapText(player.text("skipLogin"));
    // The failed update does not count as done, so this start shows it again.
    player.waitForScreen("UpdateScene");
    player.waitForScreen("TitleScene");
}

TEST(Login, ASecondInstallationFindsTheAccountsCoins) {
    StandaloneServer server;
    Player phone({.serverUrl = server.url(), .startAtOnce = false});
    // Written before the first start, so that the phone brings 777 coins into the account. The
    // tablet can only get that number from there.
    engine::writeFileAtomically(phone.dataDir() / "player.json", R"({"coins": 777})");
    phone.start();
    loginByMail(phone, server, "ann@example.com");

    Player tablet({.serverUrl = server.url(), .seed = 2});
    loginByMail(tablet, server, "ann@example.com");
    EXPECT_EQ(tablet.record()["coins"], 777);
    EXPECT_EQ(tablet.record(), phone.record());
}

TEST(Login, TheSocialLoginLastsAcrossARestartEvenOffline) {
    Player player;
    player.waitForScreen("LoginScene");
    const auto guest = player.record();
    player.tapTexture("fbIconBig.png");
    player.waitForText(player.text("loginSuccessful"));
    player.waitForScreen("TitleScene");
    const auto member = player.record();
    // Logging in changes the id but keeps the guest's name.
    EXPECT_NE(member["id"], guest["id"]);
    EXPECT_EQ(member["name"], guest["name"]);

    // Takes effect at the restart, which then has to reach the title without a tap on the login
    // screen.
    player.options().offline = true;
    player.restart();
    player.waitForScreen("TitleScene");
    EXPECT_EQ(player.record(), member);
}

TEST(Login, WhatGoesWrongIsExplainedAndTheBackKeyUnwindsIt) {
    Player player({.offline = true});
    player.tapTexture("fbIconBig.png");
    player.waitForText(player.text("facebookFail"));
    player.back();

    submitAddress(player, "ann@example");
    player.waitForText(player.text("invalidMail"));
    player.back();
    player.type(".com");
    player.key("enter");
    player.waitForText(player.text("serverConnectionFailed"));
    // The first press closes the message, the second the mail dialog, and the third, on the login
    // screen, ends the game.
    player.back();
    player.back();
    player.waitUntilGone(ofClass("LoginMailDialog"));
    player.back();
    EXPECT_FALSE(player.isRunning());
}

} // namespace
} // namespace support
