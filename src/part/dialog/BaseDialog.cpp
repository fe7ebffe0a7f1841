/*
 * Carries a dialog through its life. enter() puts an optional veil and then the dialog into the
 * parent; reaching the stage triggers draw(), and a slide-in follows. disappear() releases the
 * back key, touches and focus, fades dialog and veil together, and ends in removeHandler(), which
 * disposes the dialog unless overridden. The flag _isDisappearing is set once and never cleared,
 * so a dialog cannot be shown again.
 */
#include "part/dialog/BaseDialog.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/motion/Tween.h"
#include "engine/text/TextField.h"
#include "part/SButton.h"
#include "theme/QuorvaneTheme.h"

#include <cmath>
#include <utility>

using namespace engine;

namespace quorvane {
namespace {

constexpr double APPEAR_SECONDS = 0.5;
constexpr double DISAPPEAR_SECONDS = 0.2;
constexpr double OVERLAY_ALPHA = 0.4;
constexpr double BACKGROUND_CORNER_RATIO = 0.45;
// Design lengths.
constexpr double OUTLINE_WIDTH = 8;
constexpr double TITLE_HEIGHT = 150;
constexpr Point TITLE_INSET{140, 24};

} // namespace

void BaseDialog::place(double width, double height, double top) {
    setW = width;
    setH = height;
    setY(top);
}

// The veil is added first and therefore lies under the dialog. Both are children of the parent,
// not of each other.
void BaseDialog::enter(std::unique_ptr<BaseDialog> dialog, Container& parent, bool withOverlay) {
    if (withOverlay)
        dialog->overlay = parent.addChild(dialog->defaultOverlayFactory());
    // Taken before the move below, which leaves the pointer empty.
    BaseDialog& shown = *dialog;
    try {
        parent.addChild(std::move(dialog));
    } catch (...) {
        // Half a dialog under its veil would lock the screen.
        shown.dispose();
        throw;
    }
    // draw() may already have called disappear(), whose fade must not compete with a slide-in. The
    // tween runs from the given values to the present ones: a dialog placed at 300 starts at 900,
    // and one placed at 0 just fades in.
    if (!shown._isDisappearing)
        tween(shown, APPEAR_SECONDS).y(3 * shown.y()).alpha(0).from().easing(ease::backOut);
}

std::unique_ptr<DisplayObject> BaseDialog::defaultOverlayFactory() {
    auto veil = std::make_unique<Quad>(QuorvaneTheme::stageWidth, QuorvaneTheme::stageHeight);
    veil->setAlpha(OVERLAY_ALPHA);
    veil->setName("overlay");
    if (closeOnOverlayClick) {
        // Reads overlay when a touch arrives; enter() sets it from this function's result.
        _overlayTouches = veil->on(TOUCH, *this, [this](const TouchEvent& event) {
            if (event.touchOn(*overlay, TouchPhase::Ended))
                overlayClickHandler();
        });
    }
    return veil;
}

// Cancels before testing the flag, so a first tap that finds the flag false also uses up the later
// ones.
void BaseDialog::overlayClickHandler() {
    _overlayTouches.cancel();
    if (closeOnOverlayClick)
        close();
}

void BaseDialog::draw() {
    if (setW == 0)
        throw std::logic_error("setW not set to any value");
}

// Call it before adding content, which would otherwise end up beneath the background.
void BaseDialog::drawBackground() {
    background =
        &add<SlicedImage>(assets.getScale9Texture(Key::skin9_dialog_back, BACKGROUND_CORNER_RATIO), setW, setH);
}

void BaseDialog::drawCloseBtn() {
    auto& button = add<SButton>(assets.getTextureFromAtlas(Key::cross_btn));
    const double side = std::trunc(Assets::pixelsToCentimeter * 0.5 + 15 * Assets::gfxScale);
    button.scaleToWidth(side);
    // Leaves 0.2 of the side free both above and to the right: a side of 65 in a width of 1000
    // gives x 922 and y 13.
    button.setPosition(setW - 1.2 * side, 0.2 * side);
    button.on(TRIGGERED, *this, [this] {
        if (!_isDisappearing)
            close();
    });
}

SButton& BaseDialog::drawOkBtn(std::function<void()> handler) {
    auto& button = add<SButton>(assets.getTextureFromAtlas(Key::ok_btn));
    button.scaleToWidth(std::trunc(Assets::pixelsToCentimeter - 20 * Assets::gfxScale));
    button.setPosition(std::trunc(setW - 1.15 * button.width()), std::trunc(setH - 1.15 * button.height()));
    button.on(TRIGGERED, *this, [this, handler = std::move(handler)] {
        if (!_isDisappearing)
            handler();
    });
    return button;
}

// The inset applies on both sides, so the text stays centred. At scale 1 the field starts at (140,
// 24), is 126 high and ends at the returned 150.
double BaseDialog::drawTitle(const std::string& title) {
    const Point inset{TITLE_INSET.x * Assets::gfxScale, TITLE_INSET.y * Assets::gfxScale};
    const double bottom = std::trunc(TITLE_HEIGHT * Assets::gfxScale);
    auto& field = add<TextField>(setW - 2 * inset.x, bottom - inset.y, title,
                                 QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize));
    field.setPosition(inset);
    field.setTouchable(false);
    return bottom;
}

void BaseDialog::clipToOutline(Container& content) {
    // Rounded up so that no fraction of the outline is covered: 8 * 1.2 = 9.6 becomes 10, and
    // content 1000 wide shows from 10 to 990.
    const double outline = std::ceil(OUTLINE_WIDTH * Assets::gfxScaleSet);
    content.setClipRect(Rect{outline, 0, content.width() - 2 * outline, content.height()});
}

// Drops an earlier claim first, so the dialog holds one at most. Without an active screen nothing
// is claimed.
void BaseDialog::takeBackKey(std::function<void()> handler) {
    giveBackKeyBack();
    if (Screen* screen = Game::getInstance().activeScreen())
        _backKey = screen->claimBackKey({*this, std::move(handler)});
}

void BaseDialog::disappear() {
    if (std::exchange(_isDisappearing, true))
        return;
    giveBackKeyBack();
    _overlayTouches.cancel();
    setTouchable(false);
    // Focus held outside this dialog is left alone.
    if (const DisplayObject* focus = stage().focus(); focus && contains(*focus))
        stage().clearFocus();

    if (overlay)
        tween(*overlay, DISAPPEAR_SECONDS).alpha(0);
    // Stops a slide-in that is still running, which would go on setting y and alpha against the
    // fade.
    killTweensOf(*this);
    // A dialog without a height fades where it stands; one 800 high moves towards y 1200.
    tween(*this, DISAPPEAR_SECONDS).y(std::isnan(setH) ? y() : 1.5 * setH).alpha(0).onComplete([this] {
        removeHandler();
    });
}

// The veil belongs to the parent, so it would stay behind if it were not disposed here.
void BaseDialog::onDispose() {
    if (overlay)
        overlay->dispose();
}

} // namespace quorvane
