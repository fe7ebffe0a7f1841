#pragma once

#include "server/Options.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace server {

struct Mail {
    /// Passes isMailAddress.
    std::string to;
    /// ASCII, one line.
    std::string subject;
    std::string body;
};

/// True for one plain address, which cannot add a header or a recipient to a mail, and which holds no space and no
/// character that shows nothing, of any script.
bool isMailAddress(std::string_view text);
/// The mailbox that an address passing isMailAddress most likely reaches, as one text for all its spellings: its case
/// and its compatibility forms (such as full-width letters) folded, without a "+tag" in its local part, its domain in
/// the ASCII form that it resolves to, without a dot at the end.
std::string mailboxOf(std::string_view address);

/// Sends mail by SMTP where that is configured, and otherwise leaves it in the outbox folder and says so on the
/// console. Safe to use from several threads.
class Mailer {
public:
    Mailer(SmtpOptions smtp, std::filesystem::path outbox) : _smtp(std::move(smtp)), _outbox(std::move(outbox)) {}

    /// Blocks until the mail is out, or throws std::runtime_error.
    void send(const Mail& mail) const;

private:
    void sendBySmtp(const std::string& recipient, std::string_view message) const;
    void writeToOutbox(const std::string& recipient, std::string_view message) const;

    SmtpOptions _smtp;
    std::filesystem::path _outbox;
};

} // namespace server
