#include "scene/LoadingScene.h"

#include "core/Assets.h"
#include "core/ConfigProxy.h"
#include "core/LocalKey.h"
#include "core/Settings.h"
#include "db/IQuorvaneDatabase.h"
#include "engine/runtime/Runtime.h"
#include "flx/UserProxy.h"
#include "multiplayer/NotificationService.h"
#include "nat/INative.h"
#include "part/announcement/SmallInfoAnnouncement.h"
#include "scene/TitleScene.h"
#include "scene/UpdateScene.h"
#include "theme/QuorvaneTheme.h"
#include "utils/QuorUtils.h"

namespace quorvane {
namespace {

constexpr double HAND_OVER_DELAY_SECONDS = 0.15;
/// 0.005 a frame at 60 frames a second.
constexpr double GROWTH_PER_SECOND = 0.3;

} // namespace

void LoadingScene::initScene() {
    Assets& assets = game.assets();
    if (assets.getTextureFromAtlas(Key::title))
        return handOver();

    try {
        game.db().inits();
    } catch (const std::exception& error) {
        // Like a missing picture, a database that cannot be installed ends the start.
        return engine::runtime().fail(error.what());
    }

    const auto onProgress = [this](double ratio) {
        if (ratio == 1)
            showPicture();
    };
    assets.loadAssets({*this, onProgress}, {AssetList::LOAD_IMAGE});
    setBackHandler([this] { game.nativeInterface().exitApp(); });
}

void LoadingScene::showPicture() {
    _backgroundImage = &add<engine::Image>(game.assets().getTexure(Key::loadingBrain));
    positionSetter.setToCenterPivot(*_backgroundImage);
    _backgroundImage->scaleToWidth(game.assets().bigBrainWidth());
    _targetScale = _backgroundImage->scaleX();
    _backgroundImage->setY(0.35 * stageHeight + _backgroundImage->height() / 2);
    _backgroundImage->setScale(0.2 * _targetScale);

    // The large sheets replace the dialog textures of the UI sheet, so that screens draw from fewer sheets. The old
    // ones stay until then: the store may report an error meanwhile, or a banner arrive.
    game.assets().loadAssets({*this, [this](double ratio) { showProgress(ratio); }},
                             {AssetList::SHEET_1, AssetList::SHEET_1_XML, AssetList::SHEET_2, AssetList::SHEET_2_XML,
                              AssetList::SHEET_3, AssetList::SHEET_3_XML, AssetList::BARON_FONT_FNT,
                              AssetList::BARON_FONT_PNG, AssetList::THIRSTY_ROUGH_FONT_FNT,
                              AssetList::THIRSTY_ROUGH_FONT_PNG});
    onEnterFrame([this](double seconds) { growTo(_backgroundImage->scaleX() + GROWTH_PER_SECOND * seconds); });
}

void LoadingScene::growTo(double scale) {
    _backgroundImage->setScale(std::clamp(scale, _backgroundImage->scaleX(), _targetScale));
}

void LoadingScene::showProgress(double ratio) {
    growTo(ratio * _targetScale);
    if (ratio == 1)
        engine::delayedCall(*this, HAND_OVER_DELAY_SECONDS, [this] { handOver(); });
}

void LoadingScene::handOver() {
    game.skipNextTransition();
    const engine::Texture packIcon = game.assets().getTextureFromAtlas(Key::packIconStandart);
    QuorvaneTheme::packIconWidth = packIcon.width() * scaleFromSet;
    QuorvaneTheme::packIconHeight = packIcon.height() * scaleFromSet;

    if (game.userProxy().isNewlyLoggedIn()) {
        game.notifs().tryRegisterToken();
        SmallInfoAnnouncement::toast(Game::text(LocalKey::LOGIN_SUCCESSFUL));
    }
    if (isUpdateDue())
        game.show<UpdateScene>();
    else
        game.show<TitleScene>();
}

bool LoadingScene::isUpdateDue() const {
    // A bad interval is reported, but must not keep the player on this screen.
    bool isStale = true;
    engine::runtime().guard([&] {
        isStale = QuorUtils::getTimeDiff(game.settings().lastQuestionUpdate) >
                  game.config().getInt("updateQuestionsInterval");
    });
    return (isStale || game.userProxy().isNewlyLoggedIn()) && game.nativeInterface().networkAvailable();
}

} // namespace quorvane
