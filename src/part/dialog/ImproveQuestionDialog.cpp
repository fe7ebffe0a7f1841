/*
 * Shows the question's present wording in an editable field and reports the corrector's version
 * when it is sent. `draw` stacks title, prompt and field from the top and hangs the button on the
 * bottom right corner. The dialog ends either through `submit`, which compares the typed text with
 * the stored one, or through `close`, which reports a cancellation.
 */
#include "part/dialog/ImproveQuestionDialog.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/LocalKey.h"
#include "engine/text/TextField.h"
#include "scene/community/ReviewRules.h"
#include "scene/community/ReviewWidgets.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr int MAX_CHARS = 142;

// Design lengths.
constexpr double MARGIN = 60;
constexpr double PROMPT_TOP = 140;
constexpr double PROMPT_HEIGHT = 90;
constexpr double INPUT_HEIGHT = 320;
constexpr double BUTTON_WIDTH = 380;
constexpr double BUTTON_HEIGHT = 135;

} // namespace

void ImproveQuestionDialog::draw() {
    BaseDialog::draw();
    drawBackground();
    drawTitle(Game::text(LocalKey::CORRECTOR_REPHRASE));

    const double unit = Assets::gfxScale;
    const double margin = MARGIN * unit;
    auto& prompt =
        add<TextField>(setW - 2 * margin, PROMPT_HEIGHT * unit, Game::text(LocalKey::CORRECTOR_CONFIRM_REPHRASE),
                       QuorvaneTheme::regular(QuorvaneTheme::smallFontSize, QuorvaneTheme::DARK_TEXT_COLOR));
    prompt.setPosition(margin, PROMPT_TOP * unit);
    // The field starts where the prompt ends, at 140 + 90 = 230 units, and runs to 550; in a
    // dialog of 800 units the button starts at 605.
    TextInput& input =
        addReviewInput(*this, {margin, prompt.bounds().bottom(), prompt.width(), INPUT_HEIGHT * unit}, MAX_CHARS, true);
    input.setText(_text);

    auto& button = addChild(QuorvaneTheme::prepareBtn());
    button.setLabel(Game::text(LocalKey::SEND));
    button.setSize(BUTTON_WIDTH * unit, BUTTON_HEIGHT * unit);
    button.setPosition(setW - margin - button.width(), setH - margin - button.height());
    button.on(TRIGGERED, *this, [this, &input] { submit(input.text()); });
    drawCloseBtn();
}

void ImproveQuestionDialog::close() {
    dispatch(EVENT_CANCEL);
    disappear();
}

void ImproveQuestionDialog::submit(const std::string& typed) {
    // A second tap while the dialog is on its way out must not submit again.
    if (isDisappearing())
        return;
    // `_text` still holds the wording the dialog was opened with, so a change from "a b" to "a  b"
    // is sent as no new wording.
    dispatch(EVENT_SUBMIT, differBeyondWhitespace(typed, _text) ? std::optional(typed) : std::nullopt);
    disappear();
}

} // namespace quorvane
