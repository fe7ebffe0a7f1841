/*
 * Shows a text with an OK button and serves as the base for dialogs that ask or report something.
 * draw() ties the button and the back key to two virtual handlers, so a subclass changes the
 * outcome by overriding those and not by wiring its own.
 */
#include "part/dialog/TextDialog.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/LocalKey.h"
#include "engine/text/TextField.h"
#include "theme/QuorvaneTheme.h"

#include <cmath>

namespace quorvane {
namespace {

constexpr double PADDING_PERCENT = 0.05;

// Looks for the phrase anywhere in the text and then replaces the whole text; other errors pass
// through unchanged.
std::string forThePlayer(const std::string& error) {
    return error.find("Stream Error") == std::string::npos ? error : Game::text(LocalKey::SERVER_CONNECTION_FAILED);
}

} // namespace

// The font size is cut to a whole number: a small size of 30 gives 33.6, hence 33.
TextDialog::TextDialog(std::string text, Assets& assetService)
    : BaseDialog(assetService), fontSize(static_cast<int>(QuorvaneTheme::smallFontSize * 1.12)),
      _text(std::move(text)) {}

// Works before draw() as well, which takes the stored text when it creates the field.
void TextDialog::setText(std::string text) {
    _text = std::move(text);
    if (textField)
        textField->setText(_text);
}

void TextDialog::draw() {
    BaseDialog::draw();
    drawBackground();

    textField = &add<engine::TextField>(std::trunc(setW * (1 - 2 * PADDING_PERCENT)), setH * 0.7, _text,
                                        QuorvaneTheme::regular(fontSize));
    textField->setX(setW * PADDING_PERCENT);
    textField->setTouchable(false);

    okBtn = &drawOkBtn([this] { btnOkHandler(); });
    takeBackKey([this] { btnBackHandler(); });
}

// Gives the back key back before COMPLETE goes out, so a listener may open a dialog that takes the
// key itself.
void TextDialog::btnOkHandler() {
    giveBackKeyBack();
    dispatch(COMPLETE);
    disappear();
}

ErrorDialog::ErrorDialog(const std::string& text, Assets& assetService)
    : TextDialog(forThePlayer(text), assetService) {}

} // namespace quorvane
