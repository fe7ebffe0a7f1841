/*
 * Draws an address field, prefilled with the last address entered, and passes what is typed to the
 * login. The enter key and the OK button both lead to `submit`, which either dispatches the
 * address or opens a complaint over the dialog. After a complaint the field gets the focus back,
 * so typing can go on at once.
 */
#include "part/dialog/LoginMailDialog.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/LocalKey.h"
#include "core/Settings.h"
#include "engine/runtime/Unicode.h"
#include "part/MailInput.h"
#include "part/dialog/TextDialog.h"
#include "theme/QuorvaneTheme.h"
#include "utils/PositionSetter.h"

namespace quorvane {
namespace {

constexpr int LONGEST_ADDRESS = 64;
constexpr double INPUT_HEIGHT = 150;

} // namespace

void LoginMailDialog::draw() {
    BaseDialog::draw();
    drawBackground();

    auto& glove = addChild(assets.makeImage(Key::emali_box_glove));
    glove.setPosition(wholeHalf(setW - glove.width()), std::trunc(0.25 * setH - glove.height() / 2));

    input = &add<MailInput>(std::trunc(0.86 * setW), std::trunc(INPUT_HEIGHT * Assets::gfxScale),
                            QuorvaneTheme::regular(QuorvaneTheme::smallFontSize * 1.12), assets, prompt_text);
    input->setPosition(wholeHalf(setW - input->width()), std::trunc(0.55 * setH - input->height() / 2));
    input->setMaxChars(LONGEST_ADDRESS);
    const std::string& lastAddress = Game::getInstance().settings().lastMailEntered;
    // A remembered address of no or one character counts as none, and the field then starts with
    // the prompt text.
    input->setText(engine::unicode::length(lastAddress) > 1 ? lastAddress : prompt_text);
    input->on(MailInput::ENTER, *this, [this] { submit(); });
    input->setFocus();

    drawOkBtn([this] { submit(); });
    drawCloseBtn();
}

void LoginMailDialog::submit() {
    // Whatever opens next lies over the field, which must not go on taking keys.
    engine::stage().clearFocus();
    if (input->holdsAddress())
        return dispatch(EVENT_EMAIL_LOGIN, input->text());

    auto complaint = std::make_unique<TextDialog>(Game::text(LocalKey::INVALID_MAIL), assets);
    // Half as high as the dialog and a quarter of its height further down, the complaint is
    // centred on it: for a height of 800 it covers 200 to 600.
    complaint->place(setW, setH / 2, std::trunc(y() + setH / 4));
    appear(std::move(complaint), *parent()).on(COMPLETE, *this, [this] { input->setFocus(); });
}

} // namespace quorvane
