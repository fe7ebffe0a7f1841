/*
 * Finds an opponent by mail address, social id, player id or chance. The lookups are chains of
 * asynchronous requests in which each step is given what to do if it fails, so that one path can
 * fall back on another. Successful chains meet in found(), which makes the last checks and hands
 * the player over; the others end in fail(). Replies are wrapped by reply() because the search may
 * be gone before they arrive.
 */
#include "multiplayer/OpponentSearch.h"

#include "core/AchievementService.h"
#include "core/Key.h"
#include "core/LocalKey.h"
#include "engine/runtime/Unicode.h"
#include "flx/UserProxy.h"
#include "network/ModelService.h"
#include "scene/Scene.h"

namespace quorvane {
namespace {

constexpr int MAX_QUERY_RESULTS = 5;
// Bounds the chain of draws, which would otherwise go on for as long as loading fails.
constexpr int MAX_RANDOM_DRAWS = 3;
constexpr int SHORTEST_TYPED_ID = 5;
constexpr int SHORTEST_LINKED_ID = 2;

} // namespace

OpponentSearch::OpponentSearch(Scene& scene, std::vector<std::string> challangedPlayerIds,
                               engine::Callback<const BrainUserPtr&> found)
    : _scene(scene), _game(Game::getInstance()), _challangedPlayerIds(std::move(challangedPlayerIds)),
      _found(std::move(found)) {}

template <class Value, class Function>
engine::Callback<const Value&> OpponentSearch::reply(Function handler) {
    // Two owners are involved: the inner callback belongs to the search and the outer one to the
    // scene. The outer one captures the scene itself and not `this`, so it can still clear the
    // indicator once the search is gone.
    const engine::Callback<const Value&> next{*this, std::move(handler)};
    return {_scene, [&scene = _scene, next](const Value& value) {
                if (next.isLive())
                    next(value);
                else
                    scene.clearWait();
            }};
}

void OpponentSearch::byMail(const std::string& address) {
    queryByAuthId(address, notFound());
}

void OpponentSearch::bySocialId(const std::string& socialId) {
    // No match among the backend's users is not final here: the game server is asked next whether
    // it knows a player linked to this id.
    queryByAuthId(socialId, [this, socialId] { askForLinkedPlayer(socialId); });
}

void OpponentSearch::byPlayerId(const std::string& playerId) {
    // An id of four characters or fewer is turned down without a request.
    if (engine::unicode::length(playerId) < SHORTEST_TYPED_ID)
        return fail(LocalKey::PLAYER_NOT_FOUND);
    loadById(playerId, notFound());
}

void OpponentSearch::atRandom() {
    _scene.showWait();
    drawRandomPlayer(MAX_RANDOM_DRAWS);
}

void OpponentSearch::queryByAuthId(const std::string& authId, const Step& ifNone) {
    _scene.showWait();
    const auto answered = [this, ifNone](const Players& players) {
        if (players.empty())
            return ifNone();
        countFriend();
        found(players.front());
    };
    // A failed query takes the same way as an empty answer, so for a social id it also leads on to
    // the game server.
    _game.backend().query<BrainUser>({"authId == ?", {authId}, MAX_QUERY_RESULTS}, reply<Players>(answered),
                                     reply<kits::BackendError>(ifNone));
}

void OpponentSearch::askForLinkedPlayer(const std::string& socialId) {
    const auto answered = [this](const OptionalId& playerId) {
        if (!playerId || engine::unicode::length(*playerId) < SHORTEST_LINKED_ID)
            return fail(LocalKey::PLAYER_NOT_FOUND);
        countFriend();
        loadById(*playerId, notFound());
    };
    _game.modelService().getUserByFacebookId(socialId, reply<OptionalId>(answered), reply<FaultReason>(notFound()));
}

void OpponentSearch::drawRandomPlayer(int drawsLeft) {
    // Starting from 3, failed loads count down through 2 and 1 to 0, so at most three players are
    // drawn before the search gives up.
    if (drawsLeft == 0)
        return fail(LocalKey::PLAYER_NOT_FOUND);
    const auto answered = [this, drawsLeft](const OptionalId& playerId) {
        if (!playerId)
            return fail(LocalKey::PLAYER_NOT_FOUND);
        // Another draw follows a failed load. A drawn player who is refused ends the search with
        // the error that refuses() has shown.
        loadById(*playerId, [this, drawsLeft] { drawRandomPlayer(drawsLeft - 1); });
    };
    _game.modelService().getRandomPlayer(reply<OptionalId>(answered), reply<FaultReason>(notFound()));
}

void OpponentSearch::loadById(const std::string& playerId, const Step& ifFailed) {
    // Both reasons for refusal depend on the id alone, so they are checked before a request is
    // spent.
    if (refuses(playerId))
        return;
    _scene.showWait();
    _game.backend().load<BrainUser>(playerId,
                                    reply<BrainUserPtr>([this](const BrainUserPtr& player) { found(player); }),
                                    reply<kits::BackendError>(ifFailed));
}

void OpponentSearch::found(const BrainUserPtr& player) {
    if (!player)
        return fail(LocalKey::PLAYER_NOT_FOUND);
    // Players from a query by auth id come here without passing through loadById(), so this is
    // their first check.
    if (refuses(player->id))
        return;
    _scene.clearWait();
    _found(player);
}

// Shows the error itself, so a caller that gets true has only to return.
bool OpponentSearch::refuses(const std::string& playerId) {
    if (playerId == _game.userProxy().id())
        fail(LocalKey::CANNOT_CHALLANGE_YOURSELF);
    else if (std::ranges::count(_challangedPlayerIds, playerId) > 0)
        fail(LocalKey::CANNOT_CHALLANGE_PLAYER_TWICE);
    else
        return false;
    return true;
}

void OpponentSearch::fail(const char* textKey) {
    _scene.clearWait();
    _scene.showError(Game::text(textKey));
}

OpponentSearch::Step OpponentSearch::notFound() {
    // The step holds a bare `this`; it relies on reply() to keep it from running after the search
    // is gone.
    return [this] { fail(LocalKey::PLAYER_NOT_FOUND); };
}

void OpponentSearch::countFriend() {
    _game.achievements().incrementProperty(Key::challangedFriend);
}

} // namespace quorvane
