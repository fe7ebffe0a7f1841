#include "server/api/LoginApi.h"

#include "engine/runtime/Unicode.h"
#include "server/api/Conventions.h"
#include "server/data/Secrets.h"
#include "server/mail/LoginTexts.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace server {

namespace {

constexpr std::size_t MAX_CREDENTIAL_LENGTH = 254;
constexpr std::size_t LINK_SECRET_LENGTH = 40;
constexpr std::int64_t LINK_LIFETIME_SECONDS = 3600;
/// How long a link that can no longer be used is remembered, so that its page can say why.
constexpr std::int64_t SPENT_LINK_MEMORY_SECONDS = 30 * 24 * 3600;
/// Keeps the server from being used to flood a mailbox, while a stranger's installation cannot use up what the
/// owner's may ask for.
constexpr int MAX_OPEN_LINKS_PER_ADDRESS = 20;
constexpr int MAX_OPEN_LINKS_PER_ADDRESS_AND_INSTALLATION = 5;
/// Nor can one installation mail a crowd. A player may well mistype their address a few times; a mailbox mailed
/// again counts once.
constexpr int MAX_MAILBOXES_PER_INSTALLATION = 20;
constexpr std::int64_t MAILBOX_WINDOW_SECONDS = 3600;
/// Of a LoginLink row named "link": its installation has confirmed its address, which uses up every such link.
constexpr const char* LINK_IS_USED = "EXISTS (SELECT 1 FROM ConfirmedAddress AS confirmed WHERE "
                                     "confirmed.sessionHash = link.sessionHash AND confirmed.address = link.address)";

/// A link that the mail program, a scanner or a preview may fetch; only the form on its page confirms.
enum class LinkState { Open, Expired, Used, Unknown };

/// The link's address and installation come along when the link is open.
struct Link {
    LinkState state;
    std::optional<Row> row;
};

bool isLinkSecret(std::string_view text) {
    return text.size() == LINK_SECRET_LENGTH &&
           std::ranges::all_of(text, [](char c) { return LETTERS_AND_DIGITS.find(c) != std::string_view::npos; });
}

std::string escapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

/// The first value of a field in a form's body, as a browser sends it; undecoded, as a secret needs no decoding.
std::string formField(std::string_view body, std::string_view name) {
    while (!body.empty()) {
        const std::string_view pair = body.substr(0, body.find('&'));
        if (pair.starts_with(name) && pair.size() > name.size() && pair[name.size()] == '=')
            return std::string(pair.substr(name.size() + 1));
        body.remove_prefix(std::min(body.size(), pair.size() + 1));
    }
    return {};
}

/// A link stays known for a while after it has been used or has expired; confirming its address uses it up, together
/// with every other link that the same installation got for that address.
Link lookUp(Storage& storage, const std::string& secret) {
    if (!isLinkSecret(secret))
        return {LinkState::Unknown, std::nullopt};
    auto row = storage->first(fmt::format("SELECT sessionHash, address, expiresAt, {} AS used FROM LoginLink AS link "
                                          "WHERE secretHash = ?",
                                          LINK_IS_USED),
                              {sha256(secret)});
    if (!row)
        return {LinkState::Unknown, std::nullopt};
    if ((*row)["used"].asBool())
        return {LinkState::Used, std::nullopt};
    if ((*row)["expiresAt"].asInt64() <= storage.now())
        return {LinkState::Expired, std::nullopt};
    return {LinkState::Open, std::move(row)};
}

/// The one button of an open link's page, with the question that it answers.
struct Form {
    const char* question;
    std::string action;
    std::string secret;
    const char* button;
};

/// A page that reads well on a phone, with nothing on it from outside: no script, no picture, no font to fetch.
Response page(const LoginTexts& texts, Status status, const char* message,
              const std::optional<Form>& form = std::nullopt) {
    std::string body = fmt::format(
        "<!doctype html>\n<html lang=\"{}\">\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<meta name=\"referrer\" content=\"no-referrer\">\n"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
        "<title>Quorvane</title>\n<style>\n"
        "body{{margin:0;min-height:100vh;display:flex;align-items:center;justify-content:center;background:#8BDCCE;"
        "font-family:sans-serif;color:#2B2B33}}\n"
        "main{{box-sizing:border-box;width:min(90vw,28em);margin:1em;padding:1.5em;background:#fff;"
        "border:4px solid #2B2B33;border-radius:1.2em;text-align:center}}\n"
        "h1{{margin:0 0 .7em;font-size:1.5em}} p{{margin:.5em 0 0;line-height:1.45}} strong{{font-size:1.15em}}\n"
        "button{{margin-top:1.4em;padding:.7em 1.4em;font:inherit;font-weight:bold;color:#2B2B33;background:#9FE35A;"
        "border:4px solid #2B2B33;border-radius:2em;cursor:pointer}}\n"
        "</style>\n<main>\n<h1>Quorvane</h1>\n",
        texts.language);
    if (form)
        body += fmt::format("<p><strong>{}</strong></p>\n", escapeHtml(form->question));
    body += fmt::format("<p>{}</p>\n", escapeHtml(message));
    if (form)
        body +=
            fmt::format("<form method=\"post\" action=\"{}\">\n<input type=\"hidden\" name=\"secret\" value=\"{}\">\n"
                        "<button type=\"submit\">{}</button>\n</form>\n",
                        escapeHtml(form->action), escapeHtml(form->secret), escapeHtml(form->button));
    body += "</main>\n</html>\n";
    // The page of an open link holds its secret, which no cache may keep.
    return {.status = status,
            .contentType = "text/html; charset=utf-8",
            .body = std::move(body),
            .headers = {{"Cache-Control", "no-store"}}};
}

/// The page of a link that cannot be used.
Response spentPage(const LoginTexts& texts, LinkState state) {
    if (state == LinkState::Expired)
        return page(texts, Status::Gone, texts.expired);
    if (state == LinkState::Used)
        return page(texts, Status::Gone, texts.used);
    return page(texts, Status::NotFound, texts.unknown);
}

} // namespace

void LoginApi::addRoutes(Router& router) {
    router.add("POST", "/backend/{edition}/login/key", this, &LoginApi::loginByKey);
    router.add("POST", "/backend/{edition}/login/email", this, &LoginApi::loginByMail);
    router.add("GET", "/confirm/{edition}/{secret}", this, &LoginApi::showLink);
    router.add("POST", "/confirm/{edition}", this, &LoginApi::confirm);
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
    const std::string typed = fields::text(request.jsonObject(), "address", MAX_CREDENTIAL_LENGTH);
    if (!isMailAddress(typed))
        throw Refusal(Status::BadRequest, "That is not a mail address");
    const std::string address = engine::unicode::toLower(typed);
    const std::string playerId = _accounts.actingPlayer(session, request);

    if (!_storage->first("SELECT 1 FROM ConfirmedAddress WHERE sessionHash = ? AND address = ?",
                         {session.hash, address}))
        return mailLink(session, typed, address);
    if (!_accounts.findByLogin(session.edition, "email", address))
        _accounts.setLogin(playerId, "email", address);
    return admit(session, _accounts.findByLogin(session.edition, "email", address).value());
}

Response LoginApi::mailLink(const Session& session, const std::string& typed, const std::string& address) {
    const std::int64_t now = _storage.now();
    _storage->run("DELETE FROM LoginLink WHERE expiresAt <= ?", {now - SPENT_LINK_MEMORY_SECONDS});
    const std::string mailbox = mailboxOf(typed);
    const Row openLinks =
        _storage
            ->first(fmt::format("SELECT count(*) AS everyone, coalesce(sum(sessionHash = ?), 0) AS asker"
                                " FROM LoginLink AS link WHERE mailbox = ? AND expiresAt > ? AND NOT {}",
                                LINK_IS_USED),
                    {session.hash, mailbox, now})
            .value();
    if (openLinks["asker"].asInt() >= MAX_OPEN_LINKS_PER_ADDRESS_AND_INSTALLATION ||
        openLinks["everyone"].asInt() >= MAX_OPEN_LINKS_PER_ADDRESS)
        throw Refusal(Status::TooManyRequests, "Too many mails went to this address; open one of them or try later");
    // Whether used or not, every link that the installation got lately counts.
    const Row mailed = _storage
                           ->first("SELECT count(DISTINCT mailbox) AS mailboxes, coalesce(max(mailbox = ?), 0) AS again"
                                   " FROM LoginLink WHERE sessionHash = ? AND expiresAt > ?",
                                   {mailbox, session.hash, now + LINK_LIFETIME_SECONDS - MAILBOX_WINDOW_SECONDS})
                           .value();
    if (!mailed["again"].asBool() && mailed["mailboxes"].asInt() >= MAX_MAILBOXES_PER_INSTALLATION)
        throw Refusal(Status::TooManyRequests, "Too many addresses were mailed from this installation; try later");

    const std::string secret = randomText(LINK_SECRET_LENGTH);
    _storage->run("INSERT INTO LoginLink VALUES (?, ?, ?, ?, ?)",
                  {sha256(secret), session.hash, address, now + LINK_LIFETIME_SECONDS, mailbox});

    const LoginTexts& texts = loginTexts(session.edition);
    // To the address as it was typed: only the server's bounds take its spellings for one.
    const Mail mail{.to = typed,
                    .subject = texts.subject,
                    .body = fmt::format("{}\n\n{}/confirm/{}/{}\n\n{}\n", texts.invitation, _publicUrl(),
                                        session.edition, secret, texts.warning)};
    Response response = Response::json(
        {{"error", "Press the button on the page of the mailed link, then log in again"}, {"mailSent", true}},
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

Response LoginApi::showLink(const Request& request) {
    const Edition& edition = editionOf(request);
    const LoginTexts& texts = loginTexts(edition.code);
    const std::string& secret = request.capture("secret");
    const Link link = lookUp(_storage, secret);
    if (link.state != LinkState::Open)
        return spentPage(texts, link.state);
    return page(texts, Status::Ok, texts.explanation,
                Form{.question = texts.question,
                     .action = fmt::format("{}/confirm/{}", _publicUrl(), edition.code),
                     .secret = secret,
                     .button = texts.button});
}

Response LoginApi::confirm(const Request& request) {
    const LoginTexts& texts = loginTexts(editionOf(request).code);
    const Link link = lookUp(_storage, formField(request.body, "secret"));
    if (link.state != LinkState::Open)
        return spentPage(texts, link.state);

    _storage->run("INSERT OR IGNORE INTO ConfirmedAddress VALUES (?, ?)",
                  {(*link.row)["sessionHash"], (*link.row)["address"]});
    return page(texts, Status::Ok, texts.confirmed);
}

Response LoginApi::admit(const Session& session, const Row& player) {
    _accounts.admit(session, player["id"].asText());
    return Response::json(_accounts.view(session, player));
}

} // namespace server
