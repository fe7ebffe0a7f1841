/*
 * Declares the class whose addRoutes() hands its private handlers to the router, bound to the
 * object itself. It holds only references, so what is passed in must outlive it, and it must stay
 * in place as long as the routes are used.
 */
#pragma once

#include "server/api/Accounts.h"
#include "server/data/OpponentDraw.h"
#include "server/data/Roster.h"
#include "server/http/Router.h"

namespace server {

/// The backend's calls for player records, and its log.
class RecordApi {
public:
    RecordApi(Storage& storage, Accounts& accounts, Roster& roster, OpponentDraw& opponentDraw)
        : _storage(storage), _accounts(accounts), _roster(roster), _opponentDraw(opponentDraw) {}

    void addRoutes(Router& router);

private:
    Response introduce(const Request& request);
    Response save(const Request& request);
    Response load(const Request& request);
    Response search(const Request& request);
    Response log(const Request& request);

    Storage& _storage;
    Accounts& _accounts;
    Roster& _roster;
    OpponentDraw& _opponentDraw;
};

} // namespace server
