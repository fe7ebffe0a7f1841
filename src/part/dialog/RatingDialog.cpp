/*
 * Puts the rating question to the player and reports the choice as one event. show() builds the
 * dialog, gives it its place and size and only then lets it appear, because draw() lays everything
 * out from setW. The three buttons and the back key all end in answer(), which closes the dialog
 * and dispatches EVENT_ANSWERED.
 */
#include "part/dialog/RatingDialog.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "theme/QuorvaneTheme.h"
#include "utils/PositionSetter.h"

using kits::RatingAnswer;

namespace quorvane {
namespace {

// Design lengths, from the top down.
constexpr double MARGIN = 50;
constexpr double TITLE_HEIGHT = 130;
constexpr double MESSAGE_HEIGHT = 230;
constexpr double BUTTON_HEIGHT = 140;
// From one button's top to the next: 140 of button and a gap of 25.
constexpr double BUTTON_PITCH = 165;
constexpr double BUTTONS_TOP = MARGIN + TITLE_HEIGHT + MESSAGE_HEIGHT;
// Comes to 410 + 495 + 50 = 955. The last button ends at 410 + 330 + 140 = 880, so 75 stay free
// below it. A fourth choice would need the 3 raised.
constexpr double HEIGHT = BUTTONS_TOP + 3 * BUTTON_PITCH + MARGIN;

} // namespace

RatingDialog::RatingDialog(kits::RatingPrompt prompt, Assets& assetService)
    : BaseDialog(assetService), _prompt(std::move(prompt)) {
    closeOnOverlayClick = false;
}

RatingDialog& RatingDialog::show(const kits::RatingPrompt& prompt) {
    auto dialog = std::make_unique<RatingDialog>(prompt, Game::getInstance().assets());
    const double height = std::trunc(HEIGHT * Assets::gfxScale);
    // As wide as the stage and centred on its height.
    dialog->place(QuorvaneTheme::stageWidth, height, wholeHalf(QuorvaneTheme::stageHeight - height));
    return appear(std::move(dialog), engine::stage().content());
}

void RatingDialog::draw() {
    BaseDialog::draw();
    drawBackground();

    const double unit = Assets::gfxScale;
    // Nine tenths of the width, inset by a twentieth, centres the field; the message below does
    // the same.
    add<engine::TextField>(0.9 * setW, TITLE_HEIGHT * unit, _prompt.title,
                           QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize))
        .setPosition(0.05 * setW, MARGIN * unit);
    add<engine::TextField>(0.9 * setW, MESSAGE_HEIGHT * unit, _prompt.message,
                           QuorvaneTheme::regular(QuorvaneTheme::smallFontSize * 1.12))
        .setPosition(0.05 * setW, (MARGIN + TITLE_HEIGHT) * unit);

    addChoice(0, _prompt.rateLabel, RatingAnswer::Rate);
    addChoice(1, _prompt.remindLabel, RatingAnswer::RemindLater);
    addChoice(2, _prompt.declineLabel, RatingAnswer::Decline);
    takeBackKey([this] { answer(RatingAnswer::RemindLater); });
}

// Rows count from 0 at the top, so row 2 starts at 410 + 2 * 165 = 740 design units. The size is
// set before the position, which reads the button's width.
void RatingDialog::addChoice(int row, const std::string& label, RatingAnswer choice) {
    auto& button = addChild(QuorvaneTheme::prepareBtn());
    button.setLabel(label);
    button.setSize(std::trunc(0.6 * setW), std::trunc(BUTTON_HEIGHT * Assets::gfxScale));
    button.setPosition(wholeHalf(setW - button.width()),
                       std::trunc((BUTTONS_TOP + row * BUTTON_PITCH) * Assets::gfxScale));
    // The choice is captured by value, since the handler outlives this call.
    button.on(TRIGGERED, *this, [this, choice] { answer(choice); });
}

// Starts the closing first, so listeners hear the answer when the dialog is already on its way
// out.
void RatingDialog::answer(RatingAnswer choice) {
    disappear();
    dispatch(EVENT_ANSWERED, choice);
}

} // namespace quorvane
