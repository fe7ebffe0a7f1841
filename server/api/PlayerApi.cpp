#include "server/api/PlayerApi.h"

#include "server/api/Conventions.h"

namespace server {

namespace {

constexpr std::size_t MAX_TEXT_LENGTH = 256;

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
    editionOf(request);
    const std::string& playerId = request.capture("player");
    // The challenge list asks this on its way to the opponent search.
    _opponentDraw.noteSearcher(playerId);
    const Roster::Standing standing = _roster.standing(playerId);
    return Response::json({{"ban", standing.banned}, {"waitingChallenges", standing.waitingChallenges}});
}

Response PlayerApi::bySocialId(const Request& request) {
    const auto playerId = _roster.playerOfSocialId(editionOf(request).code, request.capture("socialId"));
    return playerId ? Response::json({{"floxId", *playerId}}) : Response::done();
}

Response PlayerApi::update(const Request& request) {
    const Edition& edition = editionOf(request);
    const Json body = request.jsonObject();
    const std::string playerId = playerIdField(body);
    const bool links = fields::has(body, "facebookId");
    if (links)
        _roster.linkSocialId(edition.code, fields::text(body, "facebookId", MAX_TEXT_LENGTH), playerId);
    if (!links || body.contains("waitingChallenges"))
        _roster.setWaitingChallenges(playerId, fields::boolean(body, "waitingChallenges"));
    return Response::done();
}

Response PlayerApi::registerDevice(const Request& request) {
    editionOf(request);
    const Json body = request.jsonObject();
    const std::string platform = fields::text(body, "platform", MAX_TEXT_LENGTH);
    if (platform != "android" && platform != "ios")
        throw Refusal(Status::BadRequest, "\"platform\" must be android or ios");
    _roster.registerDevice(fields::text(body, "token", MAX_TEXT_LENGTH), playerIdField(body));
    return Response::done();
}

Response PlayerApi::notify(const Request& request) {
    editionOf(request);
    const Json body = request.jsonObject();
    return push(playerIdField(body), {{"type", "challenge"}, {"newGame", fields::boolean(body, "newGame")}});
}

Response PlayerApi::poke(const Request& request) {
    editionOf(request);
    const Json body = request.jsonObject();
    const std::string name = fields::optionalText(body, "challengerName", MAX_TEXT_LENGTH).value_or("");
    return push(playerIdField(body), {{"type", "poke"}, {"challengerName", name}});
}

Response PlayerApi::poll(const Request& request) {
    return Response::json({{"notifications", _roster.takeNotifications(bearerToken(request))}});
}

Response PlayerApi::push(const std::string& playerId, const Json& payload) {
    if (!_roster.knows(playerId))
        throw Refusal(Status::NotFound, "No such player");
    _roster.notify(playerId, payload.dump());
    return Response::done();
}

} // namespace server
