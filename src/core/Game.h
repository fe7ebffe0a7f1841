#pragma once

#include "core/IGame.h"
#include "db/vo/Ct_LanguageVO.h"
#include "engine/controls/ScreenNavigator.h"

namespace kits {
class Backend;
struct Kits;
} // namespace kits

namespace quorvane {

class AchievementService;
class AndroidDatabase;
class ChallengeCache;
class ContactList;
class FacebookService;
class INative;
class IQuorvaneDatabase;
class ModelService;
class NotificationService;
class Scene;
class URLProxy;
class UserProxy;

/// The root of the game: the screen navigator, the holder of every service and the application's event bus. It lives
/// for the whole run, so it is also the owner of callbacks that must outlive their screen.
class Game final : public engine::ScreenNavigator, public IGame {
public:
    static constexpr int MAX_STAGE_WIDTH = 1200;

    /// The language edition, set by the entry class and never null.
    static inline const Ct_LanguageVO* LANG = &Ct_LanguageVO::CZECH;
    /// Replaced by the version of the build in initFlox().
    static inline std::string APP_VERSION = "0.1.6";

    /// What is passed by reference must outlive the root. The services are made when it reaches the stage.
    Game(AndroidDatabase& database, INative& nativeInterface, kits::Kits& kits,
         std::map<std::string, std::string> configOverrides);
    ~Game() override;

    static Game& getInstance();

    Assets& assets() override { return *_assets; }
    Settings& settings() override { return *_settings; }
    ConfigProxy& config() override { return *_config; }
    Localization& localization() override { return *_localization; }
    UserProxy& userProxy() { return *_userProxy; }
    ModelService& modelService() { return *_modelService; }
    URLProxy& urlProxy() { return *_urlProxy; }
    FacebookService& fb() { return *_fb; }
    NotificationService& notifs() { return *_notifs; }
    AchievementService& achievements() { return *_achievements; }
    /// These two read their files at the first use.
    ChallengeCache& challengeCache();
    ContactList& contactList();
    IQuorvaneDatabase& db();
    /// The same store with its maintenance operations.
    AndroidDatabase& database() { return _database; }
    INative& nativeInterface() { return _nativeInterface; }
    kits::Kits& kits() { return _kits; }
    kits::Backend& backend();

    /// Throws when the value is missing or empty.
    static std::string cfg(const std::string& key);
    /// The display text of a LocalKey.
    static std::string text(const std::string& key);

    void dispatchNotification(engine::Event<> event) override { dispatch(event); }

    /// Registers a screen that is made anew at each showing, replacing any entry of its name.
    template <class SceneType>
    void addScreen(EventMap events = {}) {
        addScreen(
            SceneType::NAME, [] { return std::make_unique<SceneType>(); }, std::move(events));
    }
    using ScreenNavigator::addScreen;

    /// Shows a screen, registering it first when it is one of those that are added on demand.
    template <class SceneType>
    SceneType& show() {
        if (!hasScreen(SceneType::NAME))
            addScreen<SceneType>();
        return dynamic_cast<SceneType&>(showScreen(SceneType::NAME));
    }

    /// Null before the first screen is shown.
    Scene* activeScene() const;

    /// A screen's one-time flag: true until it has been used up, which asking does unless it is only a peek.
    template <class SceneType>
    bool once(int flag, bool peek = false) {
        return useFlag(std::string(SceneType::NAME, 2) + std::to_string(SceneType::ID) + "n" + std::to_string(flag),
                       peek);
    }
    using EventDispatcher::once;

    /// Starts the backend client, once per run.
    void initFlox();
    /// Whether the current player is one of the configured "superUsers".
    bool isSuperUser();

    /// The key of the question database: the configuration value "databaseKey", or else the built-in one.
    std::string getEncryptionKey();
    /// One character of the built-in keys, which are put together at run time.
    static std::string g(int index);

protected:
    void onFirstAddedToStage() override;

private:
    bool useFlag(const std::string& key, bool peek);
    void handleUncaughtError(const std::string& message);

    AndroidDatabase& _database;
    INative& _nativeInterface;
    kits::Kits& _kits;
    std::map<std::string, std::string> _configOverrides;

    std::unique_ptr<Settings> _settings;
    std::unique_ptr<Assets> _assets;
    std::unique_ptr<ConfigProxy> _config;
    std::unique_ptr<Localization> _localization;
    std::unique_ptr<UserProxy> _userProxy;
    std::unique_ptr<ModelService> _modelService;
    std::unique_ptr<URLProxy> _urlProxy;
    std::unique_ptr<FacebookService> _fb;
    std::unique_ptr<NotificationService> _notifs;
    std::unique_ptr<ChallengeCache> _challengeCache;
    std::unique_ptr<ContactList> _contactList;
    std::unique_ptr<AchievementService> _achievements;

    int _errorCounts = 0;
    bool _floxReady = false;
};

} // namespace quorvane
