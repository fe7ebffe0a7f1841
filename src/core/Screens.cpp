/*
 * Enters the startup screens in the navigator as factories, so none of them is built here; each is
 * made when it is shown.
 */
#include "core/Screens.h"

#include "core/Game.h"
#include "scene/AchievementScene.h"
#include "scene/ChallangesScene.h"
#include "scene/CoinsScene.h"
#include "scene/CreateGameLoadScene.h"
#include "scene/CreateGameScene.h"
#include "scene/EndGameScene.h"
#include "scene/GameScene.h"
#include "scene/LoadingScene.h"
#include "scene/LoadingScene2.h"
#include "scene/LoginScene.h"
#include "scene/ProfilePicEditorScene.h"
#include "scene/ProfileScene.h"
#include "scene/TitleScene.h"

namespace quorvane {

void registerStartupScreens(Game& game) {
    // The one entry with an event map: COMPLETE leads from loading to the login screen. Game shows
    // this screen right after the registration, and show() leaves the map alone because it finds
    // the name already present.
    game.addScreen<LoadingScene2>({{Scene::COMPLETE, LoginScene::NAME}});
    game.addScreen<LoadingScene>();
    game.addScreen<LoginScene>();
    game.addScreen<TitleScene>();
    game.addScreen<ProfileScene>();
    game.addScreen<ProfilePicEditorScene>();
    game.addScreen<CreateGameScene>();
    game.addScreen<CoinsScene>();
    game.addScreen<CreateGameLoadScene>();
    game.addScreen<GameScene>();
    game.addScreen<EndGameScene>();
    game.addScreen<ChallangesScene>();
    game.addScreen<AchievementScene>();
}

} // namespace quorvane
