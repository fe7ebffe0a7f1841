#include "server/api/LoginApi.h"

#include "engine/runtime/Unicode.h"
#include "server/api/Conventions.h"
#include "server/data/Secrets.h"
#include "server/mail/LoginTexts.h"

#include <fmt/core.h>

namespace server {

namespace {

constexpr std::size_t MAX_CREDENTIAL_LENGTH = 254;
constexpr std::size_t LINK_SECRET_LENGTH = 40;
constexpr std::int64_t LINK_LIFETIME_SECONDS = 3600;
/// Keeps the server from being used to flood a mailbox.
constexpr int MAX_OPEN_LINKS_PER_ADDRESS = 10;

} // namespace

void LoginApi::addRoutes(Router& router) {
    router.add("POST", "/backend/{edition}/login/key", this, &LoginApi::loginByKey);
    router.add("POST", "/backend/{edition}/login/email", this, &LoginApi::loginByMail);
    router.add("GET", "/confirm/{edition}/{secret}", this, &LoginApi::confirm);
}

Response LoginApi::loginByKey(const Request& request) {
    const Session session = Session::of(request);
    const Json body = request.jsonObject();
    const std::string key = fields::text(body, "key", MAX_CREDENTIAL_LENGTH);
    const std::string socialToken = fields::optionalText(body, "socialToken", MAX_CREDENTIAL_LENGTH).value_or("");
    if (!_storage->first("SELECT 1 FROM SocialAccount WHERE id = ? AND tokenHash = ?", {key, sha256(socialToken)}))
        throw Refusal(Status::Unauthorized, "The social network does not vouch for this login");

    if (!_accounts.findByLogin(session.edition, "key", key)) {
        const Json newPlayer = body.value("newPlayer", Json());
        const std::string playerId = fields::required(newPlayer, {"id", fields::Type::Text});
        _accounts.claim(session, playerId, newPlayer);
        _accounts.setLogin(playerId, "key", key);
    }
    return admit(session, _accounts.findByLogin(session.edition, "key", key).value());
}

Response LoginApi::loginByMail(const Request& request) {
    const Session session = Session::of(request);
    const std::string address =
        engine::unicode::toLower(fields::text(request.jsonObject(), "address", MAX_CREDENTIAL_LENGTH));
    if (!isMailAddress(address))
        throw Refusal(Status::BadRequest, "That is not a mail address");
    const std::string playerId = _accounts.actingPlayer(session, request);

    if (!_storage->first("SELECT 1 FROM ConfirmedAddress WHERE sessionHash = ? AND address = ?",
                         {session.hash, address}))
        return mailLink(session, address);
    if (!_accounts.findByLogin(session.edition, "email", address))
        _accounts.setLogin(playerId, "email", address);
    return admit(session, _accounts.findByLogin(session.edition, "email", address).value());
}

Response LoginApi::mailLink(const Session& session, const std::string& address) {
    _storage->run("DELETE FROM LoginLink WHERE expiresAt <= ?", {_storage.now()});
    const Row openLinks = _storage->first("SELECT count(*) FROM LoginLink WHERE address = ?", {address}).value();
    if (openLinks[0].asInt() >= MAX_OPEN_LINKS_PER_ADDRESS)
        throw Refusal(Status::TooManyRequests, "Too many mails went to this address; open one of them or try later");

    const std::string secret = randomText(LINK_SECRET_LENGTH);
    _storage->run("INSERT INTO LoginLink VALUES (?, ?, ?, ?)",
                  {sha256(secret), session.hash, address, _storage.now() + LINK_LIFETIME_SECONDS});

    const LoginTexts& texts = loginTexts(session.edition);
    const Mail mail{.to = address,
                    .subject = texts.subject,
                    .body = fmt::format("{}\n\n{}/confirm/{}/{}\n\n{}\n", texts.invitation, _publicUrl(),
                                        session.edition, secret, texts.warning)};
    Response response = Response::json({{"error", "Open the link in the mail, then log in again"}, {"mailSent", true}},
                                       Status::Forbidden);
    response.afterCommit = [this, mail, secret] {
        try {
            _mailer.send(mail);
        } catch (const std::exception& error) {
            fmt::print(stderr, "Companion server: {}\n", error.what());
            _storage.transact([&] { _storage->run("DELETE FROM LoginLink WHERE secretHash = ?", {sha256(secret)}); });
            throw Refusal(Status::BadGateway, "The confirmation mail could not be sent");
        }
    };
    return response;
}

Response LoginApi::confirm(const Request& request) {
    const LoginTexts& texts = loginTexts(editionOf(request).code);
    const auto link = _storage->first("SELECT * FROM LoginLink WHERE secretHash = ? AND expiresAt > ?",
                                      {sha256(request.capture("secret")), _storage.now()});
    if (!link)
        throw Refusal(Status::NotFound, texts.expired);

    const engine::sql::Parameters confirmed{(*link)["sessionHash"], (*link)["address"]};
    _storage->run("INSERT OR IGNORE INTO ConfirmedAddress VALUES (?, ?)", confirmed);
    _storage->run("DELETE FROM LoginLink WHERE sessionHash = ? AND address = ?", confirmed);
    return {.contentType = "text/html; charset=utf-8",
            .body =
                fmt::format("<!doctype html><title>Quorvane</title><meta name=viewport content='width=device-width'>"
                            "<h2 style='font-family:sans-serif;text-align:center;margin-top:30vh'>{}</h2>\n",
                            texts.confirmed)};
}

Response LoginApi::admit(const Session& session, const Row& player) {
    _accounts.admit(session, player["id"].asText());
    return Response::json(_accounts.view(session, player));
}

} // namespace server
