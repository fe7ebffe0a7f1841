/*
 * Shows a waiting text on a band laid out in stage measures, which is why it needs no place() and
 * draws no dialog background.
 */
#include "part/dialog/WaitDialog.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/LocalKey.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "theme/QuorvaneTheme.h"

namespace quorvane {

WaitDialog::WaitDialog(Assets& assetService) : BaseDialog(assetService) {
    closeOnOverlayClick = false;
}

// A text that comes before draw() is dropped, not stored: the dialog then opens with the standard
// wording.
void WaitDialog::setText(std::string text) {
    if (_textField)
        _textField->setText(std::move(text));
}

void WaitDialog::draw() {
    BaseDialog::draw();
    auto& band = add<engine::Quad>(QuorvaneTheme::stageWidth, 200 * Assets::gfxScale);
    band.setY(0.6 * QuorvaneTheme::stageHeight);
    // Added after the band, and given its size and height on the stage, so the text lies over it.
    _textField = &add<engine::TextField>(band.width(), band.height(), Game::text(LocalKey::PLEASE_WAIT),
                                         QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize));
    _textField->setY(band.y());
}

} // namespace quorvane
