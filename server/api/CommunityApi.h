#pragma once

#include "server/data/CatalogueImport.h"
#include "server/data/Moderation.h"
#include "server/data/Roster.h"
#include "server/http/Router.h"

namespace server {

/// The game-server calls of community questions: submitting, flagging, voting as a corrector, and acknowledging a
/// decision. The decisions themselves are the operator's, through Moderation.
class CommunityApi {
public:
    CommunityApi(Storage& storage, CatalogueImport& catalogueImport, Roster& roster)
        : _storage(storage), _catalogueImport(catalogueImport), _roster(roster) {}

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

    /// The body's player, unless they are banned.
    std::string contributor(const Json& body);
    /// The contribution that the path names.
    Row addressed(Contribution kind, const Request& request);

    Storage& _storage;
    CatalogueImport& _catalogueImport;
    Roster& _roster;
};

} // namespace server
