#pragma once

#include "engine/runtime/EventDispatcher.h"
#include "network/FaultReason.h"

namespace quorvane {

class Game;

/// Registers the device for push notifications, hands its token to the game server once for each player, and has
/// opponents notified.
class NotificationService : public engine::EventDispatcher {
public:
    /// A push notification has arrived. Every one of them means that a challenge is waiting.
    static constexpr engine::Event<> CHALLENGE_ARRIVED{"challenge-arrived"};

    explicit NotificationService(Game& game) : _game(game) {}

    /// Once, after the device bridge has been initialised.
    void init();
    /// Posts the token for the current player, unless there is none yet or the server has it already.
    void tryRegisterToken();
    void sendChallangeNotification(const std::string& playerId, bool newGame, engine::Callback<> success = {},
                                   engine::Callback<const FaultReason&> failure = {});

private:
    void onTokenAccepted(const std::string& playerId);

    Game& _game;
    std::string _token;
};

} // namespace quorvane
