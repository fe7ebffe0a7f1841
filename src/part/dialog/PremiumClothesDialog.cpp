/*
 * Presents one premium set at a time, with its price and an unlock button, and carries out the
 * purchase itself. `_set` is the set on offer: `browse` changes it at once, slides in a new
 * preview and lets `showOffer` renew price and button halfway through a fade. `buy` works on the
 * current user directly, then saves and dispatches, or opens the coins offer if the player can't
 * pay.
 */
#include "part/dialog/PremiumClothesDialog.h"

#include "core/Assets.h"
#include "core/LocalKey.h"
#include "engine/motion/Tween.h"
#include "engine/text/TextField.h"
#include "flx/UserProxy.h"
#include "part/avatar/ArrowPair.h"
#include "part/avatar/AvatarRenderer.h"
#include "part/avatar/AvatarSlide.h"
#include "part/dialog/NotEnoughMoneyDialog.h"
#include "scene/CoinsScene.h"
#include "scene/ProfilePicEditorScene.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double PREVIEW_SCALE = 1.3;
/// The arrows keep clear of the dialog's outline.
constexpr double ARROW_EDGE_MARGIN = 40;
// Fading out and in again takes two of these, exactly as long as one slide of the avatar.
constexpr double FADE_SECONDS = AvatarSlide::SECONDS / 2;
constexpr Color PRICE_COLOR = 0xB8232A;
constexpr double BUTTON_WIDTH = 520;
constexpr double BUTTON_HEIGHT = 150;
constexpr double BOTTOM_MARGIN = 70;
/// As large as the shop's price badges, so that a price of three digits sits inside the disc.
constexpr double BADGE_SIDE = 160;

// Shares of the dialog's height.
constexpr double PREVIEW_MIDDLE = 0.4;
constexpr double PRICE_TOP = 0.7;
constexpr double SHORTFALL_DIALOG_HEIGHT = 0.7;

// The reference is not const because `buy` changes the user's coins and sets through it.
BrainUser& player() {
    return Game::getInstance().userProxy().currentUser();
}

} // namespace

void PremiumClothesDialog::draw() {
    BaseDialog::draw();
    drawBackground();
    drawCloseBtn();

    _stand = &add<Container>();
    _stand->setPosition(setW / 2, PREVIEW_MIDDLE * setH);
    _stand->setTouchable(false);
    addPreview();
    addPriceGroup();
    addBuyButton();
    // `showOffer` writes to the badge, the price text and the button, so all three must have been
    // made.
    showOffer();

    auto& arrows = add<ArrowPair>(setW, 1, ARROW_EDGE_MARGIN);
    arrows.setY(setH / 2);
    arrows.on(ArrowPair::EVENT_LEFT, *this, [this] { browse(-1); });
    arrows.on(ArrowPair::EVENT_RIGHT, *this, [this] { browse(1); });
}

void PremiumClothesDialog::addPreview() {
    // Each call adds another renderer to the stand and points `_preview` at it; the former one is
    // no longer reachable from here.
    _preview = &_stand->add<AvatarRenderer>(_set->cfg);
    _preview->standAt({}, PREVIEW_SCALE * Assets::scaleFromSet);
}

void PremiumClothesDialog::addPriceGroup() {
    _priceGroup = &add<Container>();
    _priceBadge = &_priceGroup->addChild(assets.makeImage(Key::price_red_circle));
    _priceBadge->scaleToWidth(BADGE_SIDE * Assets::gfxScale);
    const Rect badge = _priceBadge->bounds();
    _priceText = &_priceGroup->add<TextField>(badge.width, badge.height, "",
                                              QuorvaneTheme::semibold(1.1 * QuorvaneTheme::smallFontSize, PRICE_COLOR));
    // The group is centred by the badge's width, and the text has the badge's size, so the price
    // lies over the disc.
    _priceGroup->setPosition(wholeHalf(setW - badge.width), PRICE_TOP * setH);
}

void PremiumClothesDialog::addBuyButton() {
    SkinnedButton& button = addChild(QuorvaneTheme::prepareBtn());
    ButtonStyle style = button.style();
    style.labelFormat.color = PRICE_COLOR;
    button.setStyle(std::move(style));
    button.setLabel(Game::text(LocalKey::UNLOCK));
    button.setSize(BUTTON_WIDTH * Assets::gfxScale, BUTTON_HEIGHT * Assets::gfxScale);
    button.setPosition(wholeHalf(setW - button.width()), setH - button.height() - BOTTOM_MARGIN * Assets::gfxScale);
    button.on(TRIGGERED, *this, [this] { buy(); });
    _buyButton = &button;
}

void PremiumClothesDialog::browse(int step) {
    // Ids run from 1 to `COUNT`, so the step is made on a base of zero. Adding `COUNT` keeps the
    // remainder from going negative: from id 1 a step of -1 gives `COUNT`, and from `COUNT` a step
    // of 1 gives 1.
    _set = &AvatarPremium::fromId((_set->id - 1 + step + AvatarPremium::COUNT) % AvatarPremium::COUNT + 1);
    const double travel = step * AvatarSlide::distance();
    // The old preview must be sent off before `addPreview` replaces the pointer. It travels a
    // quarter of its base width further than the distance at which the new one starts on the other
    // side.
    AvatarSlide::leave(*_preview, travel + _preview->baseW() / 4.0);
    addPreview();
    AvatarSlide::enter(*_preview, -travel);

    // Nothing can be bought while the price of another set is still on show.
    _buyButton->setTouchable(false);
    // Tweens left from a quick earlier step would otherwise work on the same alpha as the new
    // ones.
    killTweensOf(*_priceGroup);
    tween(*_buyButton, FADE_SECONDS).alpha(0);
    // The offer is exchanged when the price has faded out, so the player doesn't see the texture
    // and text jump.
    tween(*_priceGroup, FADE_SECONDS).alpha(0).onComplete([this] {
        showOffer();
        tween(*_buyButton, FADE_SECONDS).alpha(1);
        tween(*_priceGroup, FADE_SECONDS).alpha(1);
    });
}

void PremiumClothesDialog::showOffer() {
    const bool owned = _set->isOwnedBy(player());
    // An owned set shows a tick in place of the price disc, and has neither price nor button.
    _priceBadge->setTexture(assets.getTextureFromAtlas(owned ? Key::checkBoxChecked : Key::price_red_circle));
    _priceText->setText(owned ? "" : std::to_string(_set->price));
    _buyButton->setVisible(!owned);
    _buyButton->setTouchable(true);
}

void PremiumClothesDialog::buy() {
    // A set that the player already has is not charged for again.
    if (_set->isOwnedBy(player()))
        return;
    if (player().coins < _set->price)
        return offerMoreCoins();
    // The set is added, paid for and saved before the event goes out, so listeners find the user's
    // data up to date.
    player().premiumAvatars.push_back(_set->id);
    player().coins -= _set->price;
    Game::getInstance().userProxy().save();
    dispatch(EVENT_PREMIUM_BOUGHT, *_set);
    close();
}

void PremiumClothesDialog::offerMoreCoins() {
    auto dialog = std::make_unique<NotEnoughMoneyDialog>(assets);
    // The offer starts at this dialog's top edge and covers 0.7 of its height; this dialog stays
    // open beneath it.
    dialog->place(setW, SHORTFALL_DIALOG_HEIGHT * setH, y());
    dialog->on(NotEnoughMoneyDialog::EVENT_CONFIRM, *this,
               [] { Game::getInstance().show<CoinsScene>().previousScreen = ProfilePicEditorScene::NAME; });
    appear(std::move(dialog), *parent());
}

} // namespace quorvane
