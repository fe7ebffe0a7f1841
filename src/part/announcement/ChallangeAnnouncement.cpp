#include "part/announcement/ChallangeAnnouncement.h"

#include "core/Assets.h"
#include "core/Key.h"
#include "core/LocalKey.h"
#include "core/Settings.h"
#include "engine/display/Image.h"
#include "scene/ChallangesScene.h"
#include "scene/CreateGameLoadScene.h"
#include "scene/EndGameScene.h"
#include "scene/GameScene.h"
#include "scene/LoadingScene.h"
#include "scene/LoadingScene2.h"
#include "scene/LoginScene.h"
#include "scene/UpdateScene.h"

namespace quorvane {
namespace {

/// A round from its poster to its end, and the screens on which the game is not ready for challenges.
constexpr std::string_view UNINTERRUPTED_SCREENS[] = {CreateGameLoadScene::NAME, GameScene::NAME,  EndGameScene::NAME,
                                                      LoadingScene2::NAME,       LoginScene::NAME, LoadingScene::NAME,
                                                      UpdateScene::NAME};

std::unique_ptr<engine::DisplayObject> makeIcon() {
    const Assets& assets = Game::getInstance().assets();
    // A notification may come at the login, before the icon's sheet is loaded.
    if (!assets.getTextureFromAtlas(Key::state_new))
        return std::make_unique<engine::Container>();
    return assets.makeImage(Key::state_new);
}

} // namespace

ChallangeAnnouncement::ChallangeAnnouncement()
    : Announcement(Game::text(LocalKey::NEW_CHALLANGE_NOTIF), makeIcon(), [this] { handleTap(); }) {}

void ChallangeAnnouncement::handleTap() {
    Game& game = Game::getInstance();
    game.settings().lastChallengeRefresh = 0;
    if (auto* list = dynamic_cast<ChallangesScene*>(game.activeScene()))
        list->onNotification();
    else if (std::ranges::count(UNINTERRUPTED_SCREENS, game.activeScreenName()) == 0)
        game.show<ChallangesScene>();
    endAnnouncement();
}

} // namespace quorvane
