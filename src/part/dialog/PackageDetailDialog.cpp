/*
 * Lays out one pack's title, icon, question count and description, and adds an unlock button if
 * the pack is for sale and not yet owned. The caller asks `heightFor` for the size before placing
 * the dialog, and `draw` then relies on that room. `unlock` compares the price with the player's
 * coins and either dispatches the purchase or offers the coins screen.
 */
#include "part/dialog/PackageDetailDialog.h"

#include "core/Assets.h"
#include "core/LocalKey.h"
#include "engine/text/TextField.h"
#include "flx/UserProxy.h"
#include "game/PackChoice.h"
#include "game/ShopRules.h"
#include "part/dialog/NotEnoughMoneyDialog.h"
#include "scene/ShopScene.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double MARGIN = 70;
constexpr Point TITLE_INSET{150, 30};
constexpr double TITLE_HEIGHT = 130;
constexpr double ICON_TOP = 190;
constexpr double ICON_SIDE = 320;
constexpr double COUNT_HEIGHT = 80;
constexpr double TEXT_GAP = 45;
constexpr Point UNLOCK_SIZE{560, 150};
// This comes to 190 + 320 + 80 + 45 = 635 units, the end of the content above the button.
constexpr double UNLOCK_TOP = ICON_TOP + ICON_SIDE + COUNT_HEIGHT + TEXT_GAP;

const BrainUser& player() {
    return Game::getInstance().userProxy().currentUser();
}

// `heightFor` and `draw` share this test, so that the button is drawn in a dialog that was
// measured for it.
bool canBeUnlocked(const PackVO& pack) {
    return isForSale(pack) && !isOwned(pack, player().packs);
}

} // namespace

double PackageDetailDialog::heightFor(const PackVO& pack) {
    // A pack that can be unlocked needs 635 + 150 + 70 = 855 units, any other 635.
    return (UNLOCK_TOP + (canBeUnlocked(pack) ? UNLOCK_SIZE.y + MARGIN : 0)) * Assets::gfxScale;
}

void PackageDetailDialog::draw() {
    BaseDialog::draw();
    drawBackground();
    drawPack();
    if (canBeUnlocked(*_pack))
        drawUnlockButton();
    drawCloseBtn();
}

void PackageDetailDialog::drawPack() {
    const double unit = Assets::gfxScale;
    // The pack's name, codename and description are optional; a missing one is replaced by an
    // empty string.
    add<TextField>(setW - 2 * TITLE_INSET.x * unit, TITLE_HEIGHT * unit, _pack->name.value_or(""),
                   QuorvaneTheme::semibold(1.25 * QuorvaneTheme::mediumFontSize))
        .setPosition(TITLE_INSET.x * unit, TITLE_INSET.y * unit);

    auto& icon = add<Image>(assets.getPackTexture(_pack->codename.value_or("")));
    icon.scaleToHeight(ICON_SIDE * unit);
    icon.setPosition(MARGIN * unit, ICON_TOP * unit);

    add<TextField>(icon.width(), COUNT_HEIGHT * unit,
                   Game::text(LocalKey::NUM_QUESTIONS) + " " + std::to_string(_pack->questionsCount),
                   QuorvaneTheme::semibold(QuorvaneTheme::smallFontSize, QuorvaneTheme::DARK_TEXT_COLOR))
        .setPosition(icon.x(), icon.bounds().bottom());

    // The description takes the width that the icon leaves, so a wider pack picture narrows the
    // text.
    const double left = icon.bounds().right() + TEXT_GAP * unit;
    add<TextField>(setW - left - MARGIN * unit, icon.height(), _pack->description.value_or(""),
                   QuorvaneTheme::regular(1.12 * QuorvaneTheme::smallFontSize, 0, HAlign::Left))
        .setPosition(left, icon.y());
}

void PackageDetailDialog::drawUnlockButton() {
    const double unit = Assets::gfxScale;
    SkinnedButton& button = addChild(QuorvaneTheme::prepareBtn());
    button.setLabel(Game::text(LocalKey::UNLOCK));
    button.setSize(UNLOCK_SIZE.x * unit, UNLOCK_SIZE.y * unit);
    button.setPosition((setW - button.width()) / 2, UNLOCK_TOP * unit);
    button.on(TRIGGERED, *this, [this] { unlock(); });
}

void PackageDetailDialog::unlock() {
    if (isDisappearing())
        return;
    // Coins equal to the price are enough. If they fall short, this dialog stays open beneath the
    // offer, which is added to the same parent.
    if (_pack->price > player().coins)
        return NotEnoughMoneyDialog::offerCoins(*parent(), ShopScene::NAME);
    // No coins are taken here; the listener has to charge for the pack.
    dispatch(EVENT_BUY, _pack);
    disappear();
}

void PackageDetailDialog::close() {
    // Closing reports a cancellation, which `unlock` avoids by calling `disappear` directly.
    dispatch(EVENT_CANCEL);
    disappear();
}

} // namespace quorvane
