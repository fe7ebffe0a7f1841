/*
 * Turns the message dialog into a yes or no question by moving OK to the right, adding a cross on
 * the left and overriding both handlers.
 */
#include "part/dialog/YesNoDialog.h"

#include "core/Assets.h"
#include "part/SButton.h"

#include <cmath>

namespace quorvane {

YesNoDialog::YesNoDialog(std::string text, Assets& assetService) : TextDialog(std::move(text), assetService) {
    closeOnOverlayClick = false;
}

void YesNoDialog::draw() {
    // Has to run first, as it creates okBtn, from which both buttons are placed.
    TextDialog::draw();
    // Leaves a quarter of the button's width at the edge, as the cross does on the left: 200 wide
    // in 1000, OK spans 750 to 950 and the cross 50 to 250.
    okBtn->setX(setW - 1.25 * okBtn->width());

    auto& noBtn = add<SButton>(assets.getTextureFromAtlas(Key::cross_btn));
    noBtn.scaleToWidth(okBtn->width());
    noBtn.setPosition(std::trunc(0.25 * okBtn->width()), okBtn->y());
    noBtn.on(TRIGGERED, *this, [this] {
        if (!isDisappearing())
            btnBackHandler();
    });
}

void YesNoDialog::btnBackHandler() {
    disappear();
    dispatch(EVENT_NO);
}

// Yes sends COMPLETE and then EVENT_YES, whereas no sends EVENT_NO alone.
void YesNoDialog::btnOkHandler() {
    TextDialog::btnOkHandler();
    dispatch(EVENT_YES);
}

} // namespace quorvane
