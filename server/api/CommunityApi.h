#pragma once

#include "server/api/Accounts.h"
#include "server/data/CatalogueImport.h"
#include "server/data/Moderation.h"
#include "server/data/Roster.h"
#include "server/http/Router.h"

namespace server {

/// The game-server calls of community questions: submitting, flagging, voting as a corrector, and acknowledging a
/// decision. The decisions themselves are the operator's, through Moderation. Each call that speaks for a player, or
/// reads what is theirs, is taken only from an installation that acts as that player.
class CommunityApi {
public:
    CommunityApi(Storage& storage, CatalogueImport& catalogueImport, Accounts& accounts, Roster& roster)
        : _storage(storage), _catalogueImport(catalogueImport), _accounts(accounts), _roster(roster) {}

    void addRoutes(Router& router);

private:
    Response submissionState(const Request& request);
    Response submit(const Request& request);
    Response submissionsOfPlayer(const Request& request);
    Response handOutSubmission(const Request& request);
    Response vote(const Request& request);
    Response flag(const Request& request);
    Response flagsOfPlayer(const Request& request);
    Response close(Contribution kind, const Request& request);

    /// The body's player, if the request acts as them and they are not banned.
    std::string contributor(const Request& request, const Json& body);
    /// Refuses a contribution of the player's that would take them past the number that may wait for a decision.
    void requireRoomFor(Contribution kind, const std::string& playerId, int maxWaiting);
    /// The contribution that the path names.
    Row addressed(Contribution kind, const Request& request);
    /// The path's player, if the request acts as them.
    const std::string& pathPlayer(const Request& request);

    Storage& _storage;
    CatalogueImport& _catalogueImport;
    Accounts& _accounts;
    Roster& _roster;
};

} // namespace server
