#pragma once

#include "engine/runtime/EventDispatcher.h"
#include "flx/BrainUser.h"

namespace quorvane {

class Game;

/// Keeps the record of the player who is playing: logs in, saves with a throttle and knows about a ban. No record is
/// current until init() or a login.
class UserProxy : public engine::Owner {
public:
    /// The three outcomes of a login are dispatched on Game.
    static constexpr engine::Event<> EVENT_LOGIN_SUCCESS{"event-login-success"};
    static constexpr engine::Event<std::string> EVENT_LOGIN_FAIL{"event-login-fail"};
    static constexpr engine::Event<> EVENT_LOGIN_EMAIL_SENT{"event-login-mail-sent"};

    static constexpr int SAVE_TIME_INTERVAL = 320; ///< Seconds.
    static constexpr int MIN_COIN_CHANGE = 25;

    explicit UserProxy(Game& game) : _game(game) {}

    /// Makes the backend client's player the current record.
    void init();

    bool hasCurrentUser() const { return _currentUser != nullptr; }
    /// Throws while no record is current.
    BrainUser& currentUser() const;
    /// Empty while no record is current.
    std::string id() const;

    /// Whether a login has succeeded in this run.
    bool isNewlyLoggedIn() const { return _newlyLoggedIn; }
    bool banned() const;

    /// Queues a save, unless the player is a guest, the last one was recent or the coins have hardly changed.
    void save();
    /// Asks the game server about a ban, at most every few minutes; does nothing when `ask` is false.
    void refreshPlayerStatus(bool ask = true);
    /// Reloads the record from the backend. The failure carries the backend's message.
    void refresh(engine::Callback<> success, engine::Callback<const std::string&> failure);

    /// Logs in with a social user id.
    void loginWithSpecial(const std::string& key);
    void loginWithMail(const std::string& address);

    int getAchievementProgress(int categoryId) const;
    void setAchievementProgress(int categoryId, int value);

    /// The four characters that stand for a player in a challenge's score.
    static std::string getPlayerIdHash(std::string_view playerId);
    std::string getHash() const { return getPlayerIdHash(id()); }

private:
    void saveBeforeLogin(std::function<void()> login);
    kits::Backend::Failed reportingFailure();
    void onLoggedIn();

    Game& _game;
    BrainUserPtr _currentUser;
    bool _newlyLoggedIn = false;
    int _lastSaveAt = 0;
    int _lastStatusRefreshAt = 0;
};

} // namespace quorvane
