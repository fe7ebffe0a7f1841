/*
 * Builds the services when the root reaches the stage, shows the first screen and answers static
 * lookups through one shared instance pointer. The constructor only keeps its arguments and sets
 * that pointer, so the accessors of the services must wait for onFirstAddedToStage(). Starting the
 * backend is a separate step, initFlox(), which draws on the configuration and the edition's
 * constants. Uncaught errors come back to the root, which logs them and shows a dialog.
 */
#include "core/Game.h"

#include "android/db/AndroidDatabase.h"
#include "core/AchievementService.h"
#include "core/Assets.h"
#include "core/ConfigProxy.h"
#include "core/LocalKey.h"
#include "core/Localization.h"
#include "core/Screens.h"
#include "core/Settings.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "flx/UserProxy.h"
#include "kits/Kits.h"
#include "mobile/ContactList.h"
#include "multiplayer/ChallengeCache.h"
#include "multiplayer/FacebookService.h"
#include "multiplayer/NotificationService.h"
#include "nat/INative.h"
#include "network/ModelService.h"
#include "network/URLProxy.h"
#include "part/announcement/ChallangeAnnouncement.h"
#include "part/dialog/TextDialog.h"
#include "scene/LoadingScene2.h"

#include <cctype>

namespace quorvane {
namespace {

constexpr double TRANSITION_SECONDS = 0.35;
constexpr int MAX_REPORTED_ERRORS = 3;

Game* instance = nullptr;

} // namespace

Game::Game(AndroidDatabase& database, INative& nativeInterface, kits::Kits& kits,
           std::map<std::string, std::string> configOverrides)
    : _database(database), _nativeInterface(nativeInterface), _kits(kits),
      _configOverrides(std::move(configOverrides)) {
    instance = this;
}

Game::~Game() {
    instance = nullptr;
}

Game& Game::getInstance() {
    if (!instance)
        throw std::logic_error("The game has not been started");
    return *instance;
}

void Game::onFirstAddedToStage() {
    engine::Stage& stage = engine::stage();
    if (stage.stageWidth() > MAX_STAGE_WIDTH) {
        // Multiplied before the integer division, to keep the proportions: a stage of 1600 by 2560
        // becomes 1200 by 1920.
        const int cappedHeight = MAX_STAGE_WIDTH * stage.stageHeight() / stage.stageWidth();
        stage.setSize(MAX_STAGE_WIDTH, cappedHeight);
    }

    // The order matters: a service that is handed *this may, while it is being made, use only the
    // services created above it, since the later pointers are still null.
    _settings = std::make_unique<Settings>();
    _assets = std::make_unique<Assets>(_nativeInterface.getPlatform());
    _config = std::make_unique<ConfigProxy>(std::move(_configOverrides));
    _localization = std::make_unique<Localization>();
    _userProxy = std::make_unique<UserProxy>(*this);
    _modelService = std::make_unique<ModelService>(*this);
    _urlProxy = std::make_unique<URLProxy>();
    _fb = std::make_unique<FacebookService>(*this);
    _notifs = std::make_unique<NotificationService>(*this);
    _achievements = std::make_unique<AchievementService>();
    _notifs->on(NotificationService::CHALLENGE_ARRIVED, *this, [this] { parent()->add<ChallangeAnnouncement>(); });

    setTransition(TRANSITION_SECONDS, engine::ease::cubicOut);
    // Must precede show(), so that the first screen appears without the transition set above.
    skipNextTransition();
    // Registration comes before show(), which would otherwise add LoadingScene2 itself with an
    // empty event map and lose its way to the login screen.
    registerStartupScreens(*this);
    show<LoadingScene2>();
    // Installed last because the handler needs the model service, the assets and the localization.
    engine::runtime().on(engine::Runtime::UNCAUGHT_ERROR, *this,
                         [this](const std::string& message) { handleUncaughtError(message); });
}

ChallengeCache& Game::challengeCache() {
    if (!_challengeCache)
        _challengeCache = std::make_unique<ChallengeCache>();
    return *_challengeCache;
}

ContactList& Game::contactList() {
    if (!_contactList)
        _contactList = std::make_unique<ContactList>();
    return *_contactList;
}

IQuorvaneDatabase& Game::db() {
    return _database;
}

kits::Backend& Game::backend() {
    return *_kits.backend;
}

std::string Game::cfg(const std::string& key) {
    return getInstance().config().getConfig(key);
}

std::string Game::text(const std::string& key) {
    return getInstance().localization().getString(key);
}

Scene* Game::activeScene() const {
    // The cast is unchecked, so every screen registered with this navigator has to be a Scene. A
    // null screen stays null.
    return static_cast<Scene*>(activeScreen());
}

// A flag is used up once its key is in the stored list. The first call without peek returns true
// and saves the key at once, so later calls return false, in later runs too. A peek changes
// nothing.
bool Game::useFlag(const std::string& key, bool peek) {
    if (std::ranges::find(_settings->once, key) != _settings->once.end())
        return false;
    if (!peek) {
        _settings->once.push_back(key);
        _settings->save();
    }
    return true;
}

void Game::initFlox() {
    // The mark is set before the work, so a second call returns at once even if the first one
    // threw. ConfigProxy::init() should have run by now, or a "gameKey" from the files is missed
    // and the built-in key is used.
    if (std::exchange(_floxReady, true))
        return;
    APP_VERSION = QUORVANE_VERSION;
    backend().initialise({.makePlayer = [] { return std::make_shared<BrainUser>(); },
                          .edition = Localization::getServerLangID(),
                          .gameId = Localization::getGameId(),
                          .gameKey = _config->find("gameKey").value_or(Localization::getGameKey()),
                          .appVersion = APP_VERSION});
}

bool Game::isSuperUser() {
    const std::string id = _userProxy->id();
    // Commas around both the list and the id make only whole entries match: id 34 is not found in
    // "12,345". Blanks count, so entries must be separated by a comma alone. Without a configured
    // list this is ",,", which would match an empty id, hence the check for one below.
    const std::string list = "," + _config->find("superUsers").value_or("") + ",";
    return !id.empty() && list.find("," + id + ",") != std::string::npos;
}

std::string Game::getEncryptionKey() {
    const std::string builtIn = g(2) + "Rain" + g(0) + g(1) + "uiz-" + g(2) + "ox" + std::to_string(6 * 7);
    return _config->find("databaseKey").value_or(builtIn);
}

std::string Game::g(int index) {
    constexpr std::string_view SOURCE = "a boxing match of brains";
    constexpr char FIRST = 'a' + 16;
    // Indexes 0 and 1 never reach SOURCE; from 2 on the index is a position in it, counted from
    // zero, and at() throws beyond its end. Changing the sentence or FIRST changes the built-in
    // keys that are made from them.
    if (index == 0 || index == 1)
        return {index == 0 ? FIRST : static_cast<char>(std::toupper(FIRST))};
    return {SOURCE.at(static_cast<std::size_t>(index))};
}

void Game::handleUncaughtError(const std::string& message) {
    // Counted before anything else, so an error raised by the reporting itself also uses up the
    // limit. The first three are logged and shown, and later ones are dropped.
    if (++_errorCounts > MAX_REPORTED_ERRORS)
        return;
    backend().logInfo("Active screen: " + activeScreenName());
    backend().logInfo("Last URL: " + _modelService->lastUrl());
    backend().logError("Uncaught Error: " + message, message);

    engine::Stage& stage = engine::stage();
    auto dialog = std::make_unique<ErrorDialog>(text(LocalKey::UNCAUGHT_ERROR_MESSAGE) + "\n" + message, *_assets);
    dialog->place(stage.stageWidth(), 0.7 * stage.stageHeight(), 0.15 * stage.stageHeight());
    BaseDialog::appear(std::move(dialog), stage.content());
}

} // namespace quorvane
