/*
 * Holds the current player's record and steers its saves, logins and ban checks through the
 * backend client and the game server. A login first saves the present record, then logs in, and
 * ends in an event on Game; a successful one runs init() again to take over the client's player.
 * The times of the last save and ban check last for this run, while the last saved coins and the
 * ban itself are kept in Settings.
 */
#include "flx/UserProxy.h"

#include "core/Game.h"
#include "core/Settings.h"
#include "network/ModelService.h"
#include "utils/QuorUtils.h"

#include <algorithm>
#include <charconv>

namespace quorvane {
namespace {

constexpr int STATUS_REFRESH_INTERVAL_SECONDS = 350;

// The "p" ends the id, so the prefix "1p" of category 1 does not match "12p3".
std::string progressPrefix(int categoryId) {
    return std::to_string(categoryId) + 'p';
}

auto findProgress(std::vector<std::string>& progresses, const std::string& prefix) {
    return std::ranges::find_if(progresses, [&](const std::string& entry) { return entry.starts_with(prefix); });
}

} // namespace

void UserProxy::init() {
    // The cast gives null when the client's player is not a BrainUser, and currentUser() then
    // throws.
    _currentUser = std::dynamic_pointer_cast<BrainUser>(_game.backend().currentPlayer());
}

BrainUser& UserProxy::currentUser() const {
    if (!_currentUser)
        throw std::logic_error("No player is current yet");
    return *_currentUser;
}

std::string UserProxy::id() const {
    return _currentUser ? _currentUser->id : std::string();
}

bool UserProxy::banned() const {
    return _game.settings().userBanned;
}

void UserProxy::save() {
    BrainUser& user = currentUser();
    Settings& settings = _game.settings();
    const int now = QuorUtils::getUnixTime();
    // Subtracts in 64 bits, so that far-apart amounts cannot overflow. Both limits are exclusive:
    // from 100 saved coins, 125 is not enough and 126 is. A change to other fields alone queues no
    // save.
    const auto coinChange = std::abs(std::int64_t{user.coins} - settings.lastSavedAmountOfCoin);
    if (user.isGuest() || now - _lastSaveAt <= SAVE_TIME_INTERVAL || coinChange <= MIN_COIN_CHANGE)
        return;

    _lastSaveAt = now;
    settings.lastSavedAmountOfCoin = user.coins;
    settings.save();
    user.saveQueued();
}

void UserProxy::refreshPlayerStatus(bool ask) {
    const int now = QuorUtils::getUnixTime();
    if (!ask || now - _lastStatusRefreshAt <= STATUS_REFRESH_INTERVAL_SECONDS)
        return;

    // Set before the answer arrives, so further calls are held back meanwhile, and a failed query
    // also waits out the interval.
    _lastStatusRefreshAt = now;
    // An answer without a ban value leaves the stored one as it is.
    const auto storeBan = [this](const PlayerInfo& info) { _game.settings().userBanned = info.ban.value_or(banned()); };
    _game.modelService().getPlayerInfo(id(), {*this, storeBan});
}

void UserProxy::refresh(engine::Callback<> success, engine::Callback<const std::string&> failure) {
    _game.backend().refresh(std::move(success),
                            {*this, [failure](const kits::BackendError& error) { failure(error.message); }});
}

void UserProxy::loginWithSpecial(const std::string& key) {
    saveBeforeLogin([this, key] {
        _game.backend().loginWithKey(key, {*this, [this] { onLoggedIn(); }}, reportingFailure());
    });
}

void UserProxy::loginWithMail(const std::string& address) {
    const auto onFailed = [this](const kits::BackendError& error) {
        // A sent mail arrives through the failure callback, yet it is a step of the login and gets
        // its own event.
        if (error.mailSent || error.status == kits::BackendError::FORBIDDEN)
            _game.dispatch(EVENT_LOGIN_EMAIL_SENT);
        else
            _game.dispatch(EVENT_LOGIN_FAIL, error.message);
    };
    saveBeforeLogin([this, address, onFailed] {
        _game.backend().loginWithEmail(address, {*this, [this] { onLoggedIn(); }}, {*this, onFailed});
    });
}

void UserProxy::saveBeforeLogin(std::function<void()> login) {
    kits::Backend& backend = _game.backend();
    // The login starts once the save has succeeded; a failed save ends the attempt with
    // EVENT_LOGIN_FAIL. The client must have a player here, as the pointer is dereferenced.
    backend.save(*backend.currentPlayer(), {*this, std::move(login)}, reportingFailure());
}

kits::Backend::Failed UserProxy::reportingFailure() {
    return {*this, [this](const kits::BackendError& error) { _game.dispatch(EVENT_LOGIN_FAIL, error.message); }};
}

void UserProxy::onLoggedIn() {
    // Comes before the event, so that its listeners already find the new record.
    init();
    _newlyLoggedIn = true;
    _game.dispatch(EVENT_LOGIN_SUCCESS);
}

int UserProxy::getAchievementProgress(int categoryId) const {
    auto& progresses = currentUser().achievementProgresses;
    const std::string prefix = progressPrefix(categoryId);
    int value = 0;
    // For category 3, "3p12" is parsed after its first two characters and gives 12. With no entry,
    // or no number after the prefix, the value stays 0.
    if (const auto entry = findProgress(progresses, prefix); entry != progresses.end())
        std::from_chars(entry->data() + prefix.size(), entry->data() + entry->size(), value);
    return value;
}

void UserProxy::setAchievementProgress(int categoryId, int value) {
    auto& progresses = currentUser().achievementProgresses;
    const std::string prefix = progressPrefix(categoryId);
    // A match is overwritten and a new entry is appended just when there is none, so a category
    // does not gain a second one.
    const auto entry = findProgress(progresses, prefix);
    (entry != progresses.end() ? *entry : progresses.emplace_back()) = prefix + std::to_string(value);
}

std::string UserProxy::getPlayerIdHash(std::string_view playerId) {
    std::string hash;
    // Positions count from 0: "abcdefgh" gives "bcdh". A shorter id gives a shorter hash, and an
    // empty one gives an empty text.
    for (const std::size_t position : {1, 2, 3, 7})
        if (position < playerId.size())
            hash += playerId[position];
    return hash;
}

} // namespace quorvane
