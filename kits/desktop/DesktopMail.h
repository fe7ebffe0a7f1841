#pragma once

#include "kits/MailKit.h"

namespace kits {

/// Hands the message to the desktop's mail program as a mailto address.
class DesktopMail final : public MailKit {
public:
    void initialise() override {}
    bool canSendMail() const override { return true; }
    void compose(const std::string& to, const std::string& subject, const std::string& body) override;
};

} // namespace kits
