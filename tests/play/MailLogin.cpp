#include "tests/play/MailLogin.h"

#include "engine/runtime/Files.h"

#include <httplib.h>

namespace support {

void submitAddress(Player& player, const std::string& address) {
    player.tapTexture("mailIconBig.png");
    player.fill(ofClass("MailInput"), address);
    player.shot("login-mail");
    player.key("enter");
}

void openMailedLinks(const StandaloneServer& server) {
    for (const auto& mail : std::filesystem::directory_iterator(server.dataDir() / "outbox")) {
        const std::string text = engine::readFile(mail).value();
        const auto path = text.find(server.url()) + server.url().size();
        httplib::Client(server.url()).Get(text.substr(path, text.find_first_of(" \r\n", path) - path));
    }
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
