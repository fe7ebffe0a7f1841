/*
 * Takes a short message from the player and submits it once it passes the swear word check. draw()
 * creates the input and the button, and a tap on the button leads to send(). That either
 * dispatches EVENT_SUBMIT and closes, or lays an error dialog over this one and leaves the typed
 * text in place for another try.
 */
#include "part/dialog/SendToFriendDialog.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/Key.h"
#include "core/LocalKey.h"
#include "engine/controls/TextInput.h"
#include "engine/runtime/Unicode.h"
#include "engine/text/TextField.h"
#include "part/InputStyle.h"
#include "part/dialog/TextDialog.h"
#include "theme/QuorvaneTheme.h"
#include "utils/PositionSetter.h"
#include "utils/SwearWordsFilter.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr int MAX_MESSAGE_CHARS = 102;

// Design lengths.
constexpr double MARGIN = 60;
constexpr double PROMPT_TOP = 140;
constexpr double PROMPT_HEIGHT = 80;
// The prompt ends at 140 + 80 = 220, which leaves 15 above the input.
constexpr double INPUT_TOP = 235;
constexpr double INPUT_HEIGHT = 280;
constexpr double INPUT_PADDING = 26;
constexpr double BUTTON_WIDTH = 380;
constexpr double BUTTON_HEIGHT = 135;
constexpr double BUTTON_BOTTOM_MARGIN = 55;
constexpr double ERROR_HEIGHT = 450;

} // namespace

SendToFriendDialog::SendToFriendDialog(Assets& assetService) : BaseDialog(assetService) {
    closeOnOverlayClick = false;
}

void SendToFriendDialog::draw() {
    BaseDialog::draw();
    drawBackground();
    drawTitle(Game::text(LocalKey::SEND_TO_FRIEND));

    const double unit = Assets::gfxScale;
    const double margin = MARGIN * unit;
    add<TextField>(setW - 2 * margin, PROMPT_HEIGHT * unit, Game::text(LocalKey::SEND_TO_FRIEND_MESSAGE),
                   QuorvaneTheme::regular(QuorvaneTheme::smallFontSize, QuorvaneTheme::DARK_TEXT_COLOR))
        .setPosition(margin, PROMPT_TOP * unit);

    const TextFormat format = QuorvaneTheme::regular(1.15 * QuorvaneTheme::smallFontSize, 0x000000, HAlign::Left);
    // The dialog's children own the input; the pointer is null until draw() has run. send() can
    // rely on it because its button is made later in this same method.
    _input = &add<TextInput>(setW - 2 * margin, INPUT_HEIGHT * unit, inputStyle(format, INPUT_PADDING, true));
    _input->setPosition(margin, INPUT_TOP * unit);
    _input->setMaxChars(MAX_MESSAGE_CHARS);

    auto& button = addChild(QuorvaneTheme::prepareBtn(0, (BUTTON_WIDTH - MARGIN) * unit));
    button.setLabel(Game::text(LocalKey::SEND));
    button.setSize(BUTTON_WIDTH * unit, BUTTON_HEIGHT * unit);
    // Measured from the right and bottom edges with the button's own size, so setSize() has to
    // come first.
    button.setPosition(setW - margin - button.width(), setH - BUTTON_BOTTOM_MARGIN * unit - button.height());
    button.on(TRIGGERED, *this, [this] { send(); });
}

void SendToFriendDialog::send() {
    // A second tap while the dialog is closing would otherwise submit the message again.
    if (isDisappearing())
        return;
    const std::string text = _input->text();
    // Decoded first, so that whitespace of more than one byte is recognised. An empty text counts
    // as blank too, as all_of is true for an empty range.
    const bool isBlank = std::ranges::all_of(unicode::decode(text), unicode::isWhitespace);
    if (!isBlank && SwearWordsFilter::containsSwearWords(text))
        return refuseSwearWords();
    // Spaces around a message are kept: the text goes out as typed, not trimmed.
    dispatch(EVENT_SUBMIT, isBlank ? std::nullopt : std::optional(text));
    disappear();
}

// The error becomes a child of this dialog, as wide as it and centred on its height: with setH at
// 900 and the error 450 high, it starts at 225.
void SendToFriendDialog::refuseSwearWords() {
    const double height = ERROR_HEIGHT * Assets::gfxScale;
    auto error = std::make_unique<ErrorDialog>(Game::text(LocalKey::SWEAR_WORDS_DETECTED), assets);
    error->place(setW, height, wholeHalf(setH - height));
    appear(std::move(error), *this);
}

} // namespace quorvane
