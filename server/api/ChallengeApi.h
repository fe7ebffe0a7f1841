#pragma once

#include "server/api/Accounts.h"
#include "server/data/Roster.h"
#include "server/http/Router.h"

namespace server {

/// The backend's calls for challenge records. A challenge has two players for life; whoever owns it has the turn and
/// hands it over by saving it with the other as its owner.
class ChallengeApi {
public:
    ChallengeApi(Storage& storage, Accounts& accounts, Roster& roster)
        : _storage(storage), _accounts(accounts), _roster(roster) {}

    void addRoutes(Router& router);

private:
    struct Save;

    Response save(const Request& request);
    Response load(const Request& request);
    Response listOwned(const Request& request);
    Response destroy(const Request& request);

    void create(const Save& save);
    void overwrite(const Row& stored, const Save& save);
    void write(const Save& save);
    std::optional<Row> find(const std::string& id);

    Storage& _storage;
    Accounts& _accounts;
    Roster& _roster;
};

} // namespace server
