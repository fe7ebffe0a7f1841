#pragma once

#include "part/dialog/BaseDialog.h"

namespace engine {
class TextField;
}

namespace quorvane {

/// A message with an OK button. OK and the back key dispatch COMPLETE; a tap on the veil closes it without.
class TextDialog : public BaseDialog {
public:
    TextDialog(std::string text, Assets& assetService);

    const std::string& text() const { return _text; }
    void setText(std::string text);

    /// To be set before the dialog is shown.
    int fontSize;

protected:
    void draw() override;
    virtual void btnBackHandler() { btnOkHandler(); }
    virtual void btnOkHandler();

    SButton* okBtn = nullptr;
    engine::TextField* textField = nullptr;

private:
    std::string _text;
};

/// A message about a failure, which words a broken connection for the player.
class ErrorDialog final : public TextDialog {
public:
    ErrorDialog(const std::string& text, Assets& assetService);
};

} // namespace quorvane
