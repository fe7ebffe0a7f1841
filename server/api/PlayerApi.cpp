#include "server/api/PlayerApi.h"

#include "server/api/Conventions.h"

namespace server {

namespace {

constexpr std::size_t MAX_TEXT_LENGTH = 256;
/// As often as the game itself lets a player poke an opponent.
constexpr std::int64_t POKE_INTERVAL_SECONDS = 24 * 3600;

/// Only a login by key proves a social account, and a link counts only for the player it proved.
bool provesSocialId(const std::optional<Row>& player, const std::string& socialId) {
    return player && (*player)["authType"].asText() == "key" && (*player)["authId"].asOptionalText() == socialId;
}

} // namespace

void PlayerApi::addRoutes(Router& router) {
    router.add("GET", "/api/{edition}/players/random", this, &PlayerApi::randomPlayer);
    router.add("GET", "/api/{edition}/players/{player}", this, &PlayerApi::info);
    router.add("GET", "/api/{edition}/players/facebook/{socialId}", this, &PlayerApi::bySocialId);
    router.add("POST", "/api/{edition}/players", this, &PlayerApi::update);
    router.add("POST", "/api/{edition}/players/pushtoken", this, &PlayerApi::registerDevice);
    router.add("POST", "/api/{edition}/players/notify", this, &PlayerApi::notify);
    router.add("POST", "/api/{edition}/players/poke", this, &PlayerApi::poke);
    router.add("POST", "/push/poll", this, &PlayerApi::poll);
}

Response PlayerApi::randomPlayer(const Request& request) {
    // A game that proves who asks is drawn nobody of its own, and the proof is checked as for any call that speaks
    // for a player. A call without one gets the guess that a draw for nobody in particular makes.
    std::optional<std::string> playerId;
    if (request.header("x-player-id").empty()) {
        playerId = _opponentDraw.draw(editionOf(request).code);
    } else {
        const Session session = Session::of(request);
        const std::string asker = _accounts.actingPlayer(session, request);
        playerId = _opponentDraw.drawFor(session.edition, session.hash, asker);
    }
    return playerId ? Response::json({{"playerId", *playerId}}) : Response::done();
}

Response PlayerApi::info(const Request& request) {
    const std::string& playerId = request.capture("player");
    _accounts.requireActingAs(request, playerId);
    // The challenge list asks this on its way to the opponent search.
    _opponentDraw.noteSearcher(playerId);
    const Roster::Standing standing = _roster.standing(playerId);
    return Response::json({{"ban", standing.banned}, {"waitingChallenges", standing.waitingChallenges}});
}

Response PlayerApi::bySocialId(const Request& request) {
    const Edition& edition = editionOf(request);
    const std::string& socialId = request.capture("socialId");
    const auto playerId = _roster.playerOfSocialId(edition.code, socialId);
    // A link that a server stored before links were checked may name anyone.
    if (!playerId || !provesSocialId(_accounts.find(edition.code, *playerId), socialId))
        return Response::done();
    return Response::json({{"floxId", *playerId}});
}

Response PlayerApi::update(const Request& request) {
    const Edition& edition = editionOf(request);
    const Json body = request.jsonObject();
    const std::string playerId = playerIdField(body);
    const bool links = fields::has(body, "facebookId");
    const std::string socialId = links ? fields::text(body, "facebookId", MAX_TEXT_LENGTH) : "";
    const bool setsWaiting = !links || body.contains("waitingChallenges");
    const bool waiting = setsWaiting && fields::boolean(body, "waitingChallenges");
    if (links) {
        _accounts.requireActingAs(request, playerId);
        if (!provesSocialId(_accounts.find(edition.code, playerId), socialId))
            throw Refusal(Status::Forbidden, "Only a login with that social account links it to a player");
        _roster.linkSocialId(edition.code, socialId, playerId);
    }
    if (setsWaiting) {
        // An opponent may only say that a challenge waits, which the challenge's save has said already.
        if (waiting)
            _accounts.actingAsOpponentOf(request, playerId);
        else
            _accounts.requireActingAs(request, playerId);
        _roster.setWaitingChallenges(playerId, waiting);
    }
    return Response::done();
}

Response PlayerApi::registerDevice(const Request& request) {
    editionOf(request);
    const Json body = request.jsonObject();
    const std::string platform = fields::text(body, "platform", MAX_TEXT_LENGTH);
    if (platform != "android" && platform != "ios")
        throw Refusal(Status::BadRequest, "\"platform\" must be android or ios");
    const std::string playerId = playerIdField(body);
    _accounts.requireActingAs(request, playerId);
    _roster.registerDevice(fields::text(body, "token", MAX_TEXT_LENGTH), playerId);
    return Response::done();
}

Response PlayerApi::notify(const Request& request) {
    const Edition& edition = editionOf(request);
    const Json body = request.jsonObject();
    const std::string playerId = playerIdField(body);
    const bool newGame = fields::boolean(body, "newGame");
    const std::string caller = _accounts.actingAsOpponentOf(request, playerId);
    // The game notifies once after each save that hands a challenge over.
    if (!_accounts.announceHandOver(caller, playerId))
        throw Refusal(Status::TooManyRequests, "This player has been told of every challenge that you handed them");
    _roster.notify(
        playerId,
        Json{{"type", "challenge"}, {"newGame", newGame}, {"challengerName", _accounts.nameOf(edition.code, caller)}}
            .dump());
    return Response::done();
}

Response PlayerApi::poke(const Request& request) {
    const Edition& edition = editionOf(request);
    const Json body = request.jsonObject();
    const std::string playerId = playerIdField(body);
    // Still sent by the game, and checked as any field is; but a player is named only as their record names them.
    fields::optionalText(body, "challengerName", MAX_TEXT_LENGTH);
    const std::string caller = _accounts.actingAsOpponentOf(request, playerId);
    if (!_roster.notePoke(caller, playerId, POKE_INTERVAL_SECONDS))
        throw Refusal(Status::TooManyRequests, "This player has been poked by you once today already");
    _roster.notify(playerId, Json{{"type", "poke"}, {"challengerName", _accounts.nameOf(edition.code, caller)}}.dump());
    return Response::done();
}

Response PlayerApi::poll(const Request& request) {
    return Response::json({{"notifications", _roster.takeNotifications(bearerToken(request))}});
}

} // namespace server
