/*
 * Logs a player in by mail and also plays the browser that the mailed link calls for. The two
 * sides meet in the server's data folder: the game is asked to send a mail, the outbox is read
 * there, and the link is answered over HTTP before the game goes on to the title menu.
 */
#include "tests/play/MailLogin.h"

#include "engine/runtime/Files.h"
#include "tests/support/PageForm.h"

#include <httplib.h>

namespace support {

void submitAddress(Player& player, const std::string& address) {
    player.tapTexture("mailIconBig.png");
    player.fill(ofClass("MailInput"), address);
    player.shot("login-mail");
    player.key("enter");
}

void openMailedLinks(const StandaloneServer& server) {
    httplib::Client browser(server.url());
    int pressed = 0;
    for (const auto& mail : std::filesystem::directory_iterator(server.dataDir() / "outbox")) {
        const std::string text = engine::readFile(mail).value();
        // The path to fetch starts behind the server's address and runs to the next blank or line
        // break. If the link ends the text, the search gives npos and substr stops at the end.
        const auto path = text.find(server.url()) + server.url().size();
        const auto page = browser.Get(text.substr(path, text.find_first_of(" \r\n", path) - path));
        ASSERT_TRUE(page);
        // A link used before shows no button.
        const auto form = readForm(page->body);
        if (!form)
            continue;
        ASSERT_TRUE(form->method == "post" && form->action.starts_with(server.url())) << page->body;
        // The client is already bound to the server's address, so that part is cut from the form's
        // action.
        const auto done =
            browser.Post(form->action.substr(server.url().size()), form->body, "application/x-www-form-urlencoded");
        ASSERT_TRUE(done && done->status == 200);
        ++pressed;
    }
    // Used links are not counted, so a run with nothing new in the outbox fails here.
    EXPECT_GT(pressed, 0) << "no mailed link was open";
}

void loginByMail(Player& player, const StandaloneServer& server, const std::string& address) {
    submitAddress(player, address);
    player.waitForText(player.text("loginEmailConfirmationSentInfo"));
    player.wait(1);
    player.shot("login-mail-sent");
    player.expectTidy();
    player.back();
    player.back();
    openMailedLinks(server);

    player.tapTexture("mailIconBig.png");
    player.waitForText(address);
    player.tapTexture("ok_btn.png");
    player.waitForScreen("UpdateScene");
    player.waitForScreen("TitleScene");
}

} // namespace support
