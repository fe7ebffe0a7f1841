#include "server/api/PlayerApi.h"

#include "server/api/Conventions.h"

namespace server {

namespace {

constexpr std::size_t MAX_TEXT_LENGTH = 256;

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
    const auto playerId = _opponentDraw.draw(editionOf(request).code);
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
            requireActingAsOpponent(request, playerId);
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
    editionOf(request);
    const Json body = request.jsonObject();
    return push(request, playerIdField(body), {{"type", "challenge"}, {"newGame", fields::boolean(body, "newGame")}});
}

Response PlayerApi::poke(const Request& request) {
    editionOf(request);
    const Json body = request.jsonObject();
    const std::string name = fields::optionalText(body, "challengerName", MAX_TEXT_LENGTH).value_or("");
    return push(request, playerIdField(body), {{"type", "poke"}, {"challengerName", name}});
}

Response PlayerApi::poll(const Request& request) {
    return Response::json({{"notifications", _roster.takeNotifications(bearerToken(request))}});
}

Response PlayerApi::push(const Request& request, const std::string& playerId, const Json& payload) {
    const std::string caller = _accounts.actingPlayer(request);
    if (!_roster.knows(playerId))
        throw Refusal(Status::NotFound, "No such player");
    if (!_accounts.areOpponents(caller, playerId))
        throw Refusal(Status::Forbidden, "Only an opponent is notified");
    _roster.notify(playerId, payload.dump());
    return Response::done();
}

void PlayerApi::requireActingAsOpponent(const Request& request, const std::string& playerId) {
    const std::string caller = _accounts.actingPlayer(request);
    if (caller != playerId && !_accounts.areOpponents(caller, playerId))
        throw Refusal(Status::Forbidden, "Only the player or an opponent may say so");
}

} // namespace server
