#pragma once

#include <string>

namespace kits {

/// Opens the player's mail program with a message ready to send.
class MailKit {
public:
    virtual ~MailKit() = default;

    virtual void initialise() = 0;
    virtual bool canSendMail() const = 0;
    /// An empty `to` lets the player choose the recipient.
    virtual void compose(const std::string& to, const std::string& subject, const std::string& body) = 0;
};

} // namespace kits
