/*
 * Acts as a small social network for the game, with accounts, friends, posts, stories and
 * invitations. A bearer token stands for an account: openSession() creates the account, and the
 * other handlers find it again through account(), which refuses a token that never opened a
 * session. The tables hold the SHA-256 hash of a token, not the token. Posts, stories and
 * invitations all end up in record() and differ there only by their kind.
 */
#include "server/api/SocialApi.h"

#include "server/api/Conventions.h"
#include "server/data/Secrets.h"

namespace server {

namespace {

constexpr std::size_t USER_ID_LENGTH = 15;
constexpr std::size_t MAX_NAME_LENGTH = 64;
constexpr std::size_t MAX_POST_BYTES = 16 * 1024;
constexpr int MAX_FRIENDS = 500;
/// Each account keeps its newest posts, so that one account cannot fill the disk; the game looks back at none.
constexpr int MAX_POSTS_PER_ACCOUNT = 100;

// An account has a single name, which is sent as the user name too.
Json profileOf(const Row& account) {
    const std::string name = account["name"].asText();
    return {{"id", account["id"].asText()}, {"name", name}, {"username", name}};
}

} // namespace

void SocialApi::addRoutes(Router& router) {
    router.add("POST", "/social/session", this, &SocialApi::openSession);
    router.add("GET", "/social/me", this, &SocialApi::profile);
    router.add("GET", "/social/me/friends", this, &SocialApi::friends);
    // Both routes share one handler, with the kind bound in front of the request. It is bound as a
    // bare pointer, so it must be a string that lives as long as the route, as a literal does.
    router.add("POST", "/social/me/feed", std::bind_front(&SocialApi::record, this, "post"));
    router.add("POST", "/social/me/stories", std::bind_front(&SocialApi::record, this, "story"));
    router.add("POST", "/social/me/invitations", this, &SocialApi::invite);
}

Response SocialApi::openSession(const Request& request) {
    const std::string tokenHash = sha256(bearerToken(request));
    const auto name = fields::optionalText(request.jsonObject(), "name", MAX_NAME_LENGTH);
    // The values follow the table's column order, as no columns are named. Where a row conflicts
    // the insert does nothing, so opening a session again keeps the account's first id and name.
    _storage->run("INSERT OR IGNORE INTO SocialAccount VALUES (?, ?, ?)",
                  {randomText(USER_ID_LENGTH, DIGITS), tokenHash, name});
    // Read back by token, as the id drawn above is not the account's when the insert was ignored.
    const Row opened = account(request);
    return Response::json({{"userId", opened["id"].asText()}, {"data", profileOf(opened)}});
}

Response SocialApi::profile(const Request& request) {
    return Response::json(profileOf(account(request)));
}

Response SocialApi::friends(const Request& request) {
    Json list = Json::array();
    // Every other account counts as a friend, up to 500 in order of name. "installed" tells
    // whether a player has been linked to that account's id.
    for (const Row& other : _storage->all("SELECT id, name, id IN (SELECT socialId FROM SocialLink) AS installed"
                                          " FROM SocialAccount WHERE id <> ? ORDER BY name, id LIMIT ?",
                                          {account(request)["id"], MAX_FRIENDS})) {
        list.push_back({{"id", other["id"].asText()},
                        {"name", other["name"].asText()},
                        {"installed", other["installed"].asBool()},
                        {"picture", {{"data", {{"url", ""}}}}}});
    }
    return Response::json({{"data", std::move(list)}});
}

Response SocialApi::invite(const Request& request) {
    Response recorded = record("invitation", request);
    const std::string invitee = fields::required(request.jsonObject(), {"to", fields::Type::Text});
    if (!_storage->first("SELECT 1 FROM SocialAccount WHERE id = ?", {invitee}))
        throw Refusal(Status::NotFound, "No such friend");
    return recorded;
}

Response SocialApi::record(const char* kind, const Request& request) {
    const Row author = account(request);
    // The limit applies to the raw body, before it is parsed.
    if (request.body.size() > MAX_POST_BYTES)
        throw Refusal(Status::TooLarge, "The post is too large");
    _storage->run("INSERT INTO SocialPost(accountId, kind, content, postedAt) VALUES (?, ?, ?, ?)",
                  {author["id"], kind, request.jsonObject().dump(), _storage.now()});
    // Must be read before another insert, which would replace it; the delete below leaves it
    // alone.
    const std::int64_t id = _storage->lastInsertRowId();
    // SQLite takes OFFSET only after a LIMIT, and -1 means no limit. With 101 posts the newest 100
    // are skipped and the oldest is deleted. All kinds share this one allowance, so many stories
    // push out older invitations.
    _storage->run("DELETE FROM SocialPost WHERE id IN"
                  " (SELECT id FROM SocialPost WHERE accountId = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                  {author["id"], MAX_POSTS_PER_ACCOUNT});
    return Response::json({{"id", std::to_string(id)}});
}

// Throws when no account matches, so callers can use the row without a check.
Row SocialApi::account(const Request& request) {
    auto row = _storage->first("SELECT * FROM SocialAccount WHERE tokenHash = ?", {sha256(bearerToken(request))});
    if (!row)
        throw Refusal(Status::Unauthorized, "No account has this token");
    return std::move(*row);
}

} // namespace server
