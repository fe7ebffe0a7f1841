/*
 * Connects push registration with the player's account. The token comes from the device at some
 * later time and the player id from the user proxy, so tryRegisterToken() can be called whenever
 * one of them may have become known. The settings remember the players whose token the server has
 * accepted.
 */
#include "multiplayer/NotificationService.h"

#include "core/Game.h"
#include "core/Settings.h"
#include "flx/UserProxy.h"
#include "nat/INative.h"
#include "network/ModelService.h"

#include <algorithm>

namespace quorvane {
namespace {

bool hasToken(const Settings& settings, const std::string& playerId) {
    return std::ranges::count(settings.pushTokenSend, playerId) > 0;
}

} // namespace

void NotificationService::init() {
    const auto onRegistered = [this](const std::string& token) {
        _token = token;
        tryRegisterToken();
    };
    _game.nativeInterface().registerForPushNotifications({*this, onRegistered},
                                                         {*this, [this] { dispatch(CHALLENGE_ARRIVED); }}, {});
}

void NotificationService::tryRegisterToken() {
    const std::string playerId = _game.userProxy().id();
    // An early call does no harm: without a token or a player id it posts nothing, and a later
    // call can try again.
    if (_token.empty() || playerId.empty() || hasToken(_game.settings(), playerId))
        return;
    // The id is captured because another player may be current when the reply arrives. Nothing is
    // noted before acceptance, so a failed post can be repeated.
    _game.modelService().postPushToken(playerId, _token, _game.nativeInterface().getPlatform(),
                                       {*this, [this, playerId] { onTokenAccepted(playerId); }});
}

void NotificationService::sendChallangeNotification(const std::string& playerId, bool newGame,
                                                    engine::Callback<> success,
                                                    engine::Callback<const FaultReason&> failure) {
    _game.modelService().postNotifyUser(playerId, newGame, std::move(success), std::move(failure));
}

void NotificationService::onTokenAccepted(const std::string& playerId) {
    Settings& settings = _game.settings();
    // Two posts for one player can overlap; the second reply must not add the id again.
    if (hasToken(settings, playerId))
        return;
    settings.pushTokenSend.push_back(playerId);
    settings.save();
}

} // namespace quorvane
