/*
 * Builds one scrolling page of counters, an info line and the bomb packs on sale. Each block is
 * placed at the bottom edge that the one before it returned, and the last edge becomes the height
 * of the scrolled content. A tap on a pack changes the current user in memory, refreshes both
 * counters and then queues a save.
 */
#include "scene/CoinsScene.h"

#include "core/Assets.h"
#include "core/LocalKey.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "flx/UserProxy.h"
#include "part/CounterDisplay.h"
#include "part/FHeader.h"
#include "part/renderer/CoinGroupListItemRenderer.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr std::array<BombPack, 3> BOMB_PACKS{{{5, 100}, {20, 250}, {50, 500}}};

constexpr double COUNTER_TOP = 50;
constexpr double INFO_HEIGHT = 200;
constexpr double INFO_ICON_GAP = 18;
constexpr double BAND_HEIGHT = 130;
constexpr double ROW_GAP = 8;
constexpr Color INFO_COLOR = 0x2B2B33;
constexpr Color BAND_COLOR = 0x1E7566;
constexpr Color BAND_TEXT_COLOR = 0xFFFFFF;

} // namespace

void CoinsScene::initScene() {
    addHeader(Game::text(LocalKey::COINS_TITLE), [this] { game.showScreen(previousScreen); });

    auto& scroller = add<ScrollContainer>(stageWidth, stageHeight - FHeader::realHeight());
    scroller.setY(FHeader::realHeight());
    Container& page = scroller.content();
    double top = addCounters(page, COUNTER_TOP * gfxScale);
    top = addInfo(page, top);
    scroller.setContentHeight(addBombGroup(page, top));

    // Shows both counters whichever of them was hidden; for one that was visible already this
    // changes nothing.
    game.once(Game::TRANSITION_COMPLETE, *this, [this] {
        _coinsDisplay->setVisible(true);
        _bombsDisplay->setVisible(true);
    });
}

// Only to be called once initScene has run, since both counter pointers are null before
// addCounters; the same holds for startWithHidenBombs.
void CoinsScene::startWithHidenCoins() {
    _coinsDisplay->setVisible(false);
}

void CoinsScene::startWithHidenBombs() {
    _bombsDisplay->setVisible(false);
}

double CoinsScene::addCounters(Container& page, double top) {
    _bombsDisplay = &page.add<BombsDisplay>(false);
    _bombsDisplay->setPosition(CounterDisplay::sideMargin(), top);
    _coinsDisplay = &page.add<CoinsDisplay>(false);
    _coinsDisplay->setPosition(stageWidth - CounterDisplay::sideMargin() - _coinsDisplay->getBackWidth(), top);
    return top + _coinsDisplay->getBackHeight();
}

// Centres icon and text as one group by shifting the text half of the icon's room to the right.
// With text 400 wide, centred on a stage of 1000, and an icon of 40 plus the gap of 18, the room
// is 58: the text moves from 300 to 329 and ends at 729, the icon starts at 271, and 271 stays
// free on either side.
double CoinsScene::addInfo(Container& page, double top) {
    auto& text = page.add<TextField>(stageWidth, INFO_HEIGHT * gfxScale, Game::text(LocalKey::COIN_INFO_TEXT),
                                     QuorvaneTheme::semibold(QuorvaneTheme::smallFontSize, INFO_COLOR));
    Image& icon = page.addChild(game.assets().makeImage(Key::info_circle));
    const double iconRoom = icon.width() + INFO_ICON_GAP * gfxScale;
    text.setPosition(iconRoom / 2, top);
    icon.setPosition(text.x() + text.textBounds().x - iconRoom, top + (text.height() - icon.height()) / 2);
    return text.bounds().bottom();
}

double CoinsScene::addBombGroup(Container& page, double top) {
    auto& band = page.add<Quad>(stageWidth, BAND_HEIGHT * gfxScale, BAND_COLOR);
    band.setY(top);
    page.add<TextField>(stageWidth, band.height(), Game::text(LocalKey::BOMBS),
                        QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize, BAND_TEXT_COLOR))
        .setY(top);

    top += band.height();
    for (const BombPack& pack : BOMB_PACKS) {
        auto& row = page.add<CoinGroupListItemRenderer>(pack);
        row.setY(top);
        row.on(TRIGGERED, *this, [this, pack] { buyBombs(pack); });
        top += row.height() + ROW_GAP * gfxScale;
    }
    // Includes the gap below the last row, so the page ends slightly under it.
    return top;
}

void CoinsScene::buyBombs(const BombPack& pack) {
    BrainUser& player = game.userProxy().currentUser();
    // Tested before anything changes, so a refusal leaves the player as he was. Coins equal to the
    // price are enough: 250 coins buy a pack at 250 and leave 0, while 249 do not.
    if (pack.price > player.coins) {
        showError(Game::text(LocalKey::NOT_ENOUGH_MONEY_FOR_BOMB));
        return;
    }
    player.coins -= pack.price;
    _coinsDisplay->refreshCoins();
    player.bombs += pack.quantity;
    _bombsDisplay->refreshBombs();
    // Queued after both changes, so that the coins paid and the bombs gained are saved together.
    player.saveQueued();
}

} // namespace quorvane
