/*
 * Startup is a chain of callbacks: settings and backend first, then a social login if one was
 * interrupted, then one batch of files that moves the bar, and last the services that read those
 * files. Every outcome of the login leads to continueLoading, which lets only its first caller
 * through. Full progress schedules handOver, which ends in COMPLETE or in a runtime failure.
 */
#include "scene/LoadingScene2.h"

#include "core/AchievementService.h"
#include "core/Assets.h"
#include "core/ConfigProxy.h"
#include "core/Localization.h"
#include "core/Settings.h"
#include "engine/display/Quad.h"
#include "engine/runtime/Runtime.h"
#include "flx/UserProxy.h"
#include "multiplayer/FacebookService.h"
#include "multiplayer/NotificationService.h"
#include "nat/INative.h"
#include "network/URLProxy.h"
#include "theme/QuorvaneTheme.h"

namespace quorvane {
namespace {

constexpr double HAND_OVER_DELAY_SECONDS = 0.15;

} // namespace

LoadingScene2::LoadingScene2() {
    QuorvaneTheme::stageWidth = stageWidth;
    QuorvaneTheme::stageHeight = stageHeight;
}

void LoadingScene2::initScene() {
    _progressQuad = &add<engine::Quad>(stageWidth, 100 * gfxScale);
    _progressQuad->setY(0.7 * stageHeight);
    _progressQuad->setScaleX(0.05);
    setBackHandler([this] { game.nativeInterface().exitApp(); });

    game.settings().load();
    game.initFlox();
    if (game.fb().wasLoginInterrupted())
        resumeSocialLogin();
    else
        continueLoading();
}

void LoadingScene2::resumeSocialLogin() {
    game.fb().once(FacebookService::LOGIN_SUCCESS, *this, [this](const std::string& id) { logInToBackend(id); });
    // Failure stays subscribed, so it may still arrive after a success or more than once; _loading
    // absorbs the extra calls.
    game.fb().on(FacebookService::LOGIN_FAIL, *this, [this] { continueLoading(); });
    game.fb().loginFb();
    game.fb().resetLoginInterruptedFlag();
}

void LoadingScene2::logInToBackend(const std::string& socialUserId) {
    // Without an id there is nothing to log in with, and a player who is not a guest needs no
    // login.
    if (socialUserId.empty() || !game.backend().currentPlayer()->isGuest())
        return continueLoading();
    game.on(UserProxy::EVENT_LOGIN_SUCCESS, *this, [this] { continueLoading(); });
    game.on(UserProxy::EVENT_LOGIN_FAIL, *this, [this] { continueLoading(); });
    game.userProxy().loginWithSpecial(socialUserId);
}

void LoadingScene2::continueLoading() {
    // exchange returns the old value: false for the first caller, who goes on, and true for later
    // ones. A second pass would load the files twice and end in a second handOver.
    if (std::exchange(_loading, true))
        return;
    const AssetListItem texts{Localization::localizationPath(), AssetType::MISC_TYPE};
    const AssetListItem editionConfig{"config_" + Localization::currentLanguage() + ".xml", AssetType::MISC_TYPE};
    game.assets().loadAssets({*this, [this](double ratio) { showProgress(ratio); }},
                             {texts, AssetList::CONFIG, editionConfig, AssetList::LOGIN_ATLAS,
                              AssetList::LOGIN_ATLAS_XML, AssetList::UI_SHEET, AssetList::UI_SHEET_XML,
                              AssetList::ACHIEVEMENT_LIST});
}

void LoadingScene2::showProgress(double ratio) {
    _progressQuad->setScaleX(ratio);
    if (ratio == 1)
        engine::delayedCall(*this, HAND_OVER_DELAY_SECONDS, [this] { handOver(); });
}

void LoadingScene2::handOver() {
    try {
        // These calls read the loaded files, so they must wait for a ratio of 1. An exception from
        // one of them skips the rest, and COMPLETE is not dispatched.
        game.config().init(game.assets());
        game.localization().load(game.assets());
        game.urlProxy().load(game);
        game.nativeInterface().initialize();
        game.notifs().init();
        game.achievements().load(game.assets());
    } catch (const std::exception& error) {
        // Without its services the game could only stay on this screen for ever.
        return engine::runtime().fail(error.what());
    }

    game.skipNextTransition();
    QuorvaneTheme::install();
    dispatch(COMPLETE);
}

} // namespace quorvane
