#pragma once

#include "server/api/Accounts.h"
#include "server/data/OpponentDraw.h"
#include "server/data/Roster.h"
#include "server/http/Router.h"

namespace server {

/// The game-server calls under "/players", and the poll that delivers the notifications they cause. A call about a
/// player is taken from an installation that acts as them, or, where it concerns an opponent, as a player who has a
/// challenge with them; a notification names that player as their record does. Drawing a player and looking up a
/// social id are open to all, and a draw that proves who asks passes over that installation's players.
class PlayerApi {
public:
    PlayerApi(Accounts& accounts, Roster& roster, OpponentDraw& opponentDraw)
        : _accounts(accounts), _roster(roster), _opponentDraw(opponentDraw) {}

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

    Accounts& _accounts;
    Roster& _roster;
    OpponentDraw& _opponentDraw;
};

} // namespace server
