#pragma once

#include "flx/BrainUser.h"

namespace quorvane {

class Game;
class Scene;

/// The ways to look an opponent up. Each shows the screen's wait indicator and ends either with a player who is
/// neither the local one nor an opponent already, or with an error dialog on the screen. A reply that outlives the
/// search only clears the wait indicator.
class OpponentSearch : public engine::Owner {
public:
    OpponentSearch(Scene& scene, std::vector<std::string> challangedPlayerIds,
                   engine::Callback<const BrainUserPtr&> found);

    void byMail(const std::string& address);
    void bySocialId(const std::string& socialId);
    void byPlayerId(const std::string& playerId);
    void atRandom();

private:
    using Players = std::vector<BrainUserPtr>;
    using OptionalId = std::optional<std::string>;
    using Step = std::function<void()>;

    void queryByAuthId(const std::string& authId, const Step& ifNone);
    void askForLinkedPlayer(const std::string& socialId);
    void drawRandomPlayer(int drawsLeft);
    void loadById(const std::string& playerId, const Step& ifFailed);
    void found(const BrainUserPtr& player);
    /// Says why, if that player cannot be challenged.
    bool refuses(const std::string& playerId);
    void fail(const char* textKey);
    Step notFound();
    void countFriend();

    template <class Value, class Function>
    engine::Callback<const Value&> reply(Function handler);

    Scene& _scene;
    Game& _game;
    std::vector<std::string> _challangedPlayerIds;
    engine::Callback<const BrainUserPtr&> _found;
};

} // namespace quorvane
