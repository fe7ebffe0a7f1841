/*
 * Specialises the yes/no dialog for a price the player can't pay. `offerCoins` builds, places and
 * wires one in a single call, while other code may construct it and listen to the events itself.
 * Both button handlers start the disappearance and then dispatch.
 */
#include "part/dialog/NotEnoughMoneyDialog.h"

#include "core/Assets.h"
#include "core/LocalKey.h"
#include "scene/CoinsScene.h"
#include "theme/QuorvaneTheme.h"

namespace quorvane {
namespace {

constexpr double DIALOG_HEIGHT = 500;

} // namespace

NotEnoughMoneyDialog::NotEnoughMoneyDialog(Assets& assetService)
    : YesNoDialog(Game::text(LocalKey::NOT_ENOUGH_MONEY_FOR_PACK), assetService) {
    closeOnOverlayClick = true;
    fontSize = QuorvaneTheme::smallFontSize;
}

void NotEnoughMoneyDialog::offerCoins(engine::Container& screen, const std::string& previousScreen) {
    const double height = DIALOG_HEIGHT * Assets::gfxScale;
    auto dialog = std::make_unique<NotEnoughMoneyDialog>(Game::getInstance().assets());
    dialog->place(QuorvaneTheme::stageWidth, height, wholeHalf(QuorvaneTheme::stageHeight - height));
    // `previousScreen` is captured by value, because the handler runs long after the caller's
    // string may be gone.
    dialog->on(EVENT_CONFIRM, screen,
               [previousScreen] { Game::getInstance().show<CoinsScene>().previousScreen = previousScreen; });
    appear(std::move(dialog), screen);
}

void NotEnoughMoneyDialog::draw() {
    YesNoDialog::draw();
    giveBackKeyBack();
}

void NotEnoughMoneyDialog::btnBackHandler() {
    disappear();
    dispatch(EVENT_CANCEL);
}

void NotEnoughMoneyDialog::btnOkHandler() {
    // The dialog is already leaving when listeners hear of the confirmation, which may switch the
    // screen.
    disappear();
    dispatch(EVENT_CONFIRM);
}

} // namespace quorvane
