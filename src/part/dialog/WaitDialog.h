#pragma once

#include "part/dialog/BaseDialog.h"

namespace engine {
class TextField;
}

namespace quorvane {

/// A band across the screen that asks the player to wait. It places itself, and only its owner can send it away.
class WaitDialog final : public BaseDialog {
public:
    explicit WaitDialog(Assets& assetService);

    /// Ignored before the dialog is shown.
    void setText(std::string text);

protected:
    void draw() override;

private:
    engine::TextField* _textField = nullptr;
};

} // namespace quorvane
