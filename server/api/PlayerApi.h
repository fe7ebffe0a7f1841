#pragma once

#include "server/data/OpponentDraw.h"
#include "server/data/Roster.h"
#include "server/http/Router.h"

namespace server {

/// The game-server calls under "/players", and the poll that delivers the notifications they cause.
class PlayerApi {
public:
    PlayerApi(Roster& roster, OpponentDraw& opponentDraw) : _roster(roster), _opponentDraw(opponentDraw) {}

    void addRoutes(Router& router);

private:
    Response randomPlayer(const Request& request);
    Response info(const Request& request);
    Response bySocialId(const Request& request);
    Response update(const Request& request);
    Response registerDevice(const Request& request);
    Response notify(const Request& request);
    Response poke(const Request& request);
    Response poll(const Request& request);

    Response push(const std::string& playerId, const Json& payload);

    Roster& _roster;
    OpponentDraw& _opponentDraw;
};

} // namespace server
