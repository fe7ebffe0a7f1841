/*
 * Starts the game on a stage and takes it down again. The constructor chooses the language
 * edition, builds the facilities and then a Game that borrows them, and gives the game to the
 * stage, keeping a plain pointer for the queries. That pointer holds good because leaveStage() is
 * what takes the game off again, while the facilities still exist.
 */
#include "QuorvaneAndroid.h"

#include "android/db/AndroidDatabase.h"
#include "android/nat/AndroidNative.h"
#include "core/Game.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "flx/UserProxy.h"
#include "theme/QuorvaneTheme.h"

#include <nlohmann/json.hpp>

namespace quorvane {
namespace {

// The result refers to one of the static editions, so Game::LANG can go on pointing to it.
const Ct_LanguageVO& editionNamed(const std::string& shorthand) {
    for (const Ct_LanguageVO* edition : {&Ct_LanguageVO::CZECH, &Ct_LanguageVO::GERMAN, &Ct_LanguageVO::POLISH})
        if (shorthand == edition->shorthand)
            return *edition;
    throw std::invalid_argument("Unknown edition: " + shorthand);
}

} // namespace

// What the game borrows. The order of the fields matters: the kits are built first and destroyed
// last, as the native bridge and the database's error log use them. The encryption key is fetched
// through a function because the game that knows it is made only later.
struct QuorvaneAndroid::Facilities {
    explicit Facilities(const LaunchOptions& options)
        : kits(kits::makeDesktopKits({options.serverUrl})),
          database({.encryptionKey = [] { return Game::getInstance().getEncryptionKey(); },
                    .logError = [this](const std::string& error,
                                       const std::string& message) { kits.backend->logError(error, message); },
                    .shippedFile = options.shippedDatabase}),
          native(kits) {}

    kits::Kits kits;
    AndroidDatabase database;
    AndroidNative native;
};

QuorvaneAndroid::QuorvaneAndroid(engine::Stage& stage, LaunchOptions options) : _stage(stage) {
    // Set before the facilities and the game are made; an unknown edition throws here, with
    // nothing yet to undo.
    Game::LANG = &editionNamed(options.edition);
    _facilities = std::make_unique<Facilities>(options);
    // Does not replace a "baseServerURL" that the caller has set.
    if (!options.serverUrl.empty())
        options.configOverrides.try_emplace("baseServerURL", options.serverUrl + "/api");

    stage.setBackgroundColor(QuorvaneTheme::BACKGROUND_COLOR);
    auto game = std::make_unique<Game>(_facilities->database, _facilities->native, _facilities->kits,
                                       std::move(options.configOverrides));
    // Taken before the move below, and needed by leaveStage() if adding the game throws.
    _game = game.get();
    try {
        stage.content().addChild(std::move(game));
    } catch (...) {
        // A constructor that throws gets no destructor call, so the stage is cleared here.
        leaveStage();
        throw;
    }
}

QuorvaneAndroid::~QuorvaneAndroid() {
    leaveStage();
}

/// The root is destroyed at once rather than after the frame, because its services lean on the facilities.
void QuorvaneAndroid::leaveStage() {
    _stage.nativeLayer().disposeChildren();
    // Keeps the game alive until this method ends, past its dispose().
    const auto game = _stage.content().detach(*_game);
    _stage.content().disposeChildren();
    game->dispose();
}

const std::string& QuorvaneAndroid::activeScreenName() const {
    return _game->activeScreenName();
}

bool QuorvaneAndroid::isInTransition() const {
    return _game->isInTransition();
}

nlohmann::json QuorvaneAndroid::playerJson() const {
    // A null pointer converts to JSON null.
    if (!_game->userProxy().hasCurrentUser())
        return nullptr;
    const BrainUser& player = _game->userProxy().currentUser();
    // A list of pairs that each begin with a string becomes a JSON object. Fields are named one by
    // one, so a new one of the player shows up only once it is added here.
    return {{"id", _game->userProxy().id()},
            {"name", player.name},
            {"coins", player.coins},
            {"bombs", player.bombs},
            {"packs", player.packs},
            {"achievementProgresses", player.achievementProgresses},
            {"achievements", player.achievements},
            {"avatarConfig", player.avatarConfig},
            {"premiumAvatars", player.premiumAvatars}};
}

} // namespace quorvane
