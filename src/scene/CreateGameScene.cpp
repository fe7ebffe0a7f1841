/*
 * Fills a two-column list from the pack store and turns the ticked packs into the slots of a new
 * round. initScene builds the controls before it asks for the packs, as setupListCallback puts its
 * rows into the existing list; a timer reports an error if that callback has not run in time. The
 * ticks live in the shared pack objects, so onNextClick reads them from _playerPacks and not from
 * the list. The shop screen survives between visits until the player goes on to play or back to
 * the title.
 */
#include "scene/CreateGameScene.h"

#include "core/Assets.h"
#include "core/LocalKey.h"
#include "core/Settings.h"
#include "db/IQuorvaneDatabase.h"
#include "engine/controls/List.h"
#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/TextField.h"
#include "flx/UserProxy.h"
#include "game/PackChoice.h"
#include "part/BubbleButton.h"
#include "part/FHeader.h"
#include "part/SButton.h"
#include "part/dialog/YesNoDialog.h"
#include "part/help/HintChain.h"
#include "part/renderer/PlayerPackageRenderer.h"
#include "scene/CreateGameLoadScene.h"
#include "scene/ShopScene.h"
#include "scene/TitleScene.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double DB_TIMEOUT_SECONDS = 4;
constexpr double HINT_DELAY_SECONDS = 0.5;
constexpr double LIST_TOP_SHARE = 0.26;
constexpr double BUY_MORE_LEFT_SHARE = 0.55;
constexpr double CAPTION_MARGIN = 45;
constexpr double TOP_FADE_HEIGHT = 40;
constexpr double BOTTOM_FADE_HEIGHT = 100;
constexpr double LIST_OVERLAP = 20;
constexpr Point PLAY_SIZE{500, 340};
constexpr double PLAY_ABOVE_BOTTOM = 180;
constexpr double EXHAUSTED_DIALOG_HEIGHT = 650;
constexpr double LOCKED_IMAGE_ALPHA = 0.85;

// The three colour rows are equal, so every pixel turns grey. Their weights add up to 0.63, which
// leaves white at 63 per cent before the contrast steps; alpha passes through unchanged.
std::shared_ptr<const ColorMatrix> makePackDisabledFilter() {
    auto filter = std::make_shared<ColorMatrix>(ColorMatrix{{0.18, 0.38, 0.07, 0, 0, //
                                                             0.18, 0.38, 0.07, 0, 0, //
                                                             0.18, 0.38, 0.07, 0, 0, //
                                                             0,    0,    0,    1, 0}});
    filter->adjustContrast(1);
    filter->adjustContrast(0.2);
    return filter;
}

std::unique_ptr<DisplayObject> getPackImg(const std::string& codename, bool locked) {
    auto image = std::make_unique<Image>(Game::getInstance().assets().getPackTexture(codename));
    image->setScale(Assets::scaleFromSetWidth);
    if (locked) {
        // The filter is read when the image is made, so initScene has to set it before a locked
        // pack is shown.
        image->setFilter(QuorvaneTheme::packDisabledFilter);
        image->setAlpha(LOCKED_IMAGE_ALPHA);
    }
    return image;
}

} // namespace

void CreateGameScene::initScene() {
    addHeader(Game::text(LocalKey::NEW_GAME_TITLE), [this] { keyBackHandler(); });
    // Unlike the header's arrow, the key works during a transition too.
    setBackButtonHandlerCallback({*this, [this] { keyBackHandler(); }});
    addCaption();
    // The play button's centre is 180 units above the bottom and its half height is 170, so its
    // top edge is at 350. The list ends at 330, 20 units behind the button.
    addList(LIST_TOP_SHARE * stageHeight,
            stageHeight - (PLAY_ABOVE_BOTTOM + PLAY_SIZE.y / 2 - LIST_OVERLAP) * gfxScale);
    addPlayButton();
    QuorvaneTheme::packDisabledFilter = makePackDisabledFilter();

    game.db().getAllPackages({*this, [this](const std::vector<PackPtr>& packs) { setupListCallback(packs); }});
    delayedCall(*this, DB_TIMEOUT_SECONDS, [this] { checkDbError(); });
    if (game.settings().showPackageHelp)
        delayedCall(*this, HINT_DELAY_SECONDS, [this] { showHelpUI(); });
}

void CreateGameScene::addCaption() {
    const double top = FHeader::realHeight();
    const double height = LIST_TOP_SHARE * stageHeight - top;
    const double left = BUY_MORE_LEFT_SHARE * stageWidth;
    const double margin = CAPTION_MARGIN * gfxScale;
    add<TextField>(left - margin, height, Game::text(LocalKey::CHOOSE_PACKAGES),
                   QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize, QuorvaneTheme::DARK_TEXT_COLOR, HAlign::Left))
        .setPosition(margin, top);

    _buyMoreBtn = &add<SButton>(game.assets().getTextureFromAtlas(Key::buyMoreBtn));
    _buyMoreBtn->setScale(std::min(scaleFromSet, scaleFromSetWidth));
    _buyMoreBtn->setPosition(left, top + (height - _buyMoreBtn->height()) / 2);
    _buyMoreBtn->on(TRIGGERED, *this, [this] { buyMoreHandler(); });
}

void CreateGameScene::addList(double top, double bottom) {
    const auto makeRow = [](const PackRow& row) { return std::make_unique<PlayerPackageRenderer>(row, getPackImg); };
    // The paddings equal the heights of the two fades, so the first and last rows can be scrolled
    // clear of them.
    const List<PackRow>::Layout layout{.paddingTop = TOP_FADE_HEIGHT * gfxScale,
                                       .paddingBottom = BOTTOM_FADE_HEIGHT * gfxScale};
    _list = &add<List<PackRow>>(stageWidth, bottom - top, makeRow, layout);
    _list->setY(top);
    _list->on(TOUCH, *this, [this](const TouchEvent& event) {
        if (event.touchOn(*_list, TouchPhase::Ended))
            shakePlayBtn();
    });
    addFade(top, layout.paddingTop, true);
    addFade(bottom, layout.paddingBottom, false);
}

void CreateGameScene::addFade(double edge, double height, bool upsideDown) {
    auto& band = add<SlicedImage>(game.assets().getScale9Texture(Key::skin9_gradient), stageWidth, height);
    // It reaches a pixel beyond the edge, so that no line of the list shows where the two are rounded differently.
    band.setPivot(0, height - 1);
    // The flip is about the pivot, so one texture serves both ends. With an edge at 100 and a
    // height of 40, the upright band covers 61 to 101 and the flipped one 99 to 139.
    band.setScaleY(upsideDown ? -1 : 1);
    band.setY(edge);
    band.setTouchable(false);
}

void CreateGameScene::addPlayButton() {
    auto button = std::make_unique<BubbleButton>(PLAY_SIZE.x * gfxScale, PLAY_SIZE.y * gfxScale,
                                                 Game::text(LocalKey::CREATE_GAME_PLAY));
    button->setPosition(stageWidth / 2, stageHeight - PLAY_ABOVE_BOTTOM * gfxScale);
    button->on(TRIGGERED, *this, [this] { onNextClick(); });
    _playBtn = &addChild(std::move(button));
}

void CreateGameScene::setupListCallback(const std::vector<PackPtr>& packs) {
    _setupListCalled = true;
    _playerPacks = packs;
    const std::vector<int>& ownedIds = game.userProxy().currentUser().packs;
    const int owned = putOwnPacksFirst(_playerPacks, ownedIds);
    const int shown = shownPackCount(owned, static_cast<int>(packs.size()));

    std::vector<PackRow> rows;
    // Two packs make a row, and an odd last one gets a null partner: 5 shown packs give the pairs
    // 0-1 and 2-3, then 4 alone.
    for (int i = 0; i < shown; i += 2)
        rows.push_back({_playerPacks[i], i + 1 < shown ? _playerPacks[i + 1] : nullptr});
    _list->setItems(std::move(rows));

    // Meant for a player whose single pack was found in the store. With owned at 1 the list cannot
    // be empty, and its front is that pack.
    if (game.settings().showStandartExhausted && ownedIds.size() == 1 && owned == 1 &&
        _playerPacks.front()->useCount >= _playerPacks.front()->questionsCount)
        showStandartQuestionsExhausted();
}

void CreateGameScene::checkDbError() {
    // An answer does not cancel the timer, so the flag tells whether one has come. A later answer
    // still fills the list.
    if (_setupListCalled)
        return;
    const std::string message = "Database error/timeout";
    showError(message);
    game.backend().logError("DatabaseErrorTimeout", message);
}

void CreateGameScene::showStandartQuestionsExhausted() {
    // Switched off before the dialog opens, so the question comes only once, whatever the player
    // answers.
    game.settings().showStandartExhausted = false;
    game.settings().save();
    showDialog<YesNoDialog>(EXHAUSTED_DIALOG_HEIGHT * gfxScale, Game::text(LocalKey::STANDART_EXHAUSTED), game.assets())
        .on(YesNoDialog::EVENT_YES, *this, [this] { buyMoreHandler(); });
}

void CreateGameScene::showHelpUI() {
    _isShowingHelp = true;
    showHintChain(*this, {{LocalKey::HINT_CREATE_GAME}, {LocalKey::HINT_CREATE_GAME_BUY_MORE, _buyMoreBtn->bounds()}},
                  [this] { hideHelp(); });
}

void CreateGameScene::hideHelp() {
    switchHelpOff();
    shakePlayBtn();
}

void CreateGameScene::switchHelpOff() {
    _isShowingHelp = false;
    game.settings().showPackageHelp = false;
    game.settings().save();
}

void CreateGameScene::shakePlayBtn() {
    // A touch may come while the last shake, about 0.8 seconds long, is still running. Stopping it
    // and resetting the angle lets the new one start from rest instead of from a tilt.
    killTweensOf(*_playBtn);
    _playBtn->setRotation(0);
    tween(*_playBtn, 0.12).rotation(-0.091).easing(ease::quadOut).onComplete([this] {
        tween(*_playBtn, 0.075).rotation(0.065).easing(ease::quadOut).onComplete([this] {
            tween(*_playBtn, 0.6).rotation(0).easing(ease::elasticOut);
        });
    });
}

void CreateGameScene::onNextClick() {
    if (game.isInTransition())
        return;
    removeShopScene();
    const std::vector<PackPtr> slots = spreadOverSlots(tickedPacks(_playerPacks), runtime().random());
    // An empty list must not reach loadGame, which would take it for a received set and throw for
    // want of a record. With no slots to play, the tap stays on this screen.
    if (!slots.empty())
        game.show<CreateGameLoadScene>().loadGame(slots);
}

void CreateGameScene::buyMoreHandler() {
    if (game.isInTransition())
        return;
    // The last hint shows the way to the shop, and a player who takes it has read them all; the shop leaves the hints
    // behind, so they would only start over on the way back.
    if (_isShowingHelp)
        switchHelpOff();
    // One object, so that the shop is found as it was left after a visit to the coins or the update.
    if (!game.hasScreen(ShopScene::NAME))
        game.addScreen(ShopScene::NAME, std::make_unique<ShopScene>());
    game.show<ShopScene>().previousScreen = NAME;
}

void CreateGameScene::keyBackHandler() {
    removeShopScene();
    game.show<TitleScene>();
}

void CreateGameScene::removeShopScene() {
    // Also called when the shop was never opened, so the name may not be registered. After a
    // removal buyMoreHandler builds a fresh shop.
    game.removeScreen(ShopScene::NAME);
}

} // namespace quorvane
