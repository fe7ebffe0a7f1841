#pragma once

#include "server/data/Storage.h"
#include "server/http/Router.h"

namespace server {

/// The smallest social network that the game can use: an account per token, every other account a friend, and posts
/// and invitations that are recorded and shown to nobody.
class SocialApi {
public:
    explicit SocialApi(Storage& storage) : _storage(storage) {}

    void addRoutes(Router& router);

private:
    Response openSession(const Request& request);
    Response profile(const Request& request);
    Response friends(const Request& request);
    Response invite(const Request& request);
    Response record(const char* kind, const Request& request);

    Row account(const Request& request);

    Storage& _storage;
};

} // namespace server
