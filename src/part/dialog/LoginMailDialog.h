#pragma once

#include "part/dialog/BaseDialog.h"

namespace quorvane {

class MailInput;

/// Asks for the address of a login by e-mail. It stays open after a submission.
class LoginMailDialog final : public BaseDialog {
public:
    /// Carries the address exactly as it was typed.
    static constexpr engine::Event<std::string> EVENT_EMAIL_LOGIN{"event-email-login"};
    static constexpr const char* prompt_text = "name@example.com";

    using BaseDialog::BaseDialog;

    /// There once the dialog is shown.
    MailInput* input = nullptr;

protected:
    void draw() override;

private:
    void submit();
};

} // namespace quorvane
