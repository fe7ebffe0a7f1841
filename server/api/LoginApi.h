#pragma once

#include "server/api/Accounts.h"
#include "server/http/Router.h"
#include "server/mail/Mailer.h"

namespace server {

/// The backend's two logins. A key is proved by the token of its social account; an address by the button on the page
/// of a mailed link, which confirms it for the one installation that asked. Fetching the link alone changes nothing,
/// as mail scanners and link previews fetch every link in a mail.
class LoginApi {
public:
    /// `publicUrl` gives the start of a mailed link. A request's own Host header must never do, as it would let a
    /// stranger have the link point at them.
    LoginApi(Storage& storage, Accounts& accounts, const Mailer& mailer, std::function<std::string()> publicUrl)
        : _storage(storage), _accounts(accounts), _mailer(mailer), _publicUrl(std::move(publicUrl)) {}

    void addRoutes(Router& router);

private:
    Response loginByKey(const Request& request);
    Response loginByMail(const Request& request);
    /// The page of a mailed link: a form with one button while the link is open, else why it cannot be used.
    Response showLink(const Request& request);
    /// The form's answer.
    Response confirm(const Request& request);

    /// Mails a link to the address as typed, which confirms it as `address`.
    Response mailLink(const Session& session, const std::string& typed, const std::string& address);
    Response admit(const Session& session, const Row& player);

    Storage& _storage;
    Accounts& _accounts;
    const Mailer& _mailer;
    std::function<std::string()> _publicUrl;
};

} // namespace server
