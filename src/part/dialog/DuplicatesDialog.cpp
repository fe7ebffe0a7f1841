/*
 * Shows a scrollable text over a question with two picture buttons. Both buttons and the back key
 * go through answer(), which lets one answer through and ignores those that follow. The answer
 * reaches the caller as an event; the dialog itself sends nothing on.
 */
#include "part/dialog/DuplicatesDialog.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/LocalKey.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/text/TextField.h"
#include "part/SButton.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

// Design lengths.
constexpr double MARGIN = 60;
constexpr double LIST_TOP = 170;
constexpr double PROMPT_HEIGHT = 110;
constexpr double BUTTON_SIDE = 155;

} // namespace

void DuplicatesDialog::draw() {
    BaseDialog::draw();
    drawBackground();
    drawTitle(Game::text(LocalKey::POSSIBLE_DUPLICATES_FOUND));

    const double unit = Assets::gfxScale;
    const double margin = MARGIN * unit;
    const double width = setW - 2 * margin;
    const double side = BUTTON_SIDE * unit;
    // Laid out from the bottom up, and the scroller takes what remains. With setH 1000 and scale 1
    // the buttons start at 1000 - 30 - 155 = 815, the prompt at 705, and the scroller is 705 - 170
    // = 535 high.
    const double buttonTop = setH - margin / 2 - side;
    const double promptTop = buttonTop - PROMPT_HEIGHT * unit;

    auto& scroller = add<ScrollContainer>(width, promptTop - LIST_TOP * unit);
    scroller.setPosition(margin, LIST_TOP * unit);
    // Starts with no height and grows with its text, which gives the scroller its length to
    // scroll.
    scroller.content()
        .add<TextField>(width, 0, _list, QuorvaneTheme::regular(QuorvaneTheme::smallFontSize, 0x000000, HAlign::Left))
        .setAutoSize(AutoSize::Vertical);
    add<TextField>(width, PROMPT_HEIGHT * unit, Game::text(LocalKey::POSSIBLE_DUPLICATES_CONFIRM),
                   QuorvaneTheme::semibold(1.12 * QuorvaneTheme::smallFontSize))
        .setPosition(margin, promptTop);

    const auto addAnswer = [&](const char* picture, double x, Event<> event) {
        auto& button = add<SButton>(assets.getTextureFromAtlas(picture));
        button.scaleToWidth(side);
        button.setPosition(x, buttonTop);
        // Copies the event, since the tap comes long after draw() has returned.
        button.on(TRIGGERED, *this, [this, event] { answer(event); });
    };
    addAnswer(Key::cross_btn, margin, EVENT_CANCEL);
    addAnswer(Key::ok_btn, setW - margin - side, EVENT_CONFIRM);
    takeBackKey([this] { answer(EVENT_CANCEL); });
}

// Starts disappearing before it dispatches, so an answer given from within a listener is already
// ignored.
void DuplicatesDialog::answer(Event<> event) {
    if (isDisappearing())
        return;
    disappear();
    dispatch(event);
}

} // namespace quorvane
