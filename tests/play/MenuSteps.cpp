/*
 * Leads the tests from screen to screen; the steps that move return once the screen they lead to
 * is there, so that they can be chained.
 */
#include "tests/play/MenuSteps.h"

using namespace support;

namespace menus {

void restartWith(Player& player, const nlohmann::json& fields) {
    // Without a record the game must first reach the login screen. With one, the wait names the
    // current screen and so asks for no change.
    player.waitForScreen(player.record().is_null() ? "LoginScene" : player.screen());
    player.options().record = fields;
    player.restart();
    goToTitle(player);
}

void openShop(Player& player) {
    goToPackChoice(player);
    player.tapTexture("buyMoreBtn.png");
    player.waitForScreen("ShopScene");
}

void goBackTo(Player& player, const std::string& screen) {
    player.back();
    player.waitForScreen(screen);
}

Query tile(const std::string& codename) {
    return ofClass("PlayerPackageRenderPart").holding(withTexture("packIcon" + codename));
}

} // namespace menus
