/*
 * Shows the packs with the player's success rates and takes a purchase from the tap to the
 * question update. Packs and rates come from the database through callbacks, and rows wait until
 * no rate request is pending. A single purchase and the bulk offer both end in purchase(), which
 * changes the player in memory first and then saves. After a successful save the list is reloaded,
 * and the update screen opens if the shop is still the active one.
 */
#include "scene/ShopScene.h"

#include "core/AchievementService.h"
#include "core/Key.h"
#include "core/LocalKey.h"
#include "db/IQuorvaneDatabase.h"
#include "engine/controls/List.h"
#include "engine/runtime/Runtime.h"
#include "flx/UserProxy.h"
#include "game/PackChoice.h"
#include "game/ShopRules.h"
#include "part/CounterDisplay.h"
#include "part/FHeader.h"
#include "part/dialog/NotEnoughMoneyDialog.h"
#include "part/dialog/PackageDetailDialog.h"
#include "part/dialog/YesNoDialog.h"
#include "part/renderer/ShopPackageRenderer.h"
#include "scene/CoinsScene.h"
#include "scene/UpdateScene.h"

using namespace engine;

namespace quorvane {
namespace {

// Lengths and the dialog height are in design units and are multiplied by gfxScale where they are
// used.
constexpr double COUNTER_MARGIN = 35;
constexpr double ROW_GAP = 8;
constexpr double BULK_DIALOG_HEIGHT = 550;
constexpr double UPDATE_DELAY_SECONDS = 0.4;
constexpr int BULK_OFFER_FLAG = 1;

} // namespace

void ShopScene::initScene() {
    addHeader(Game::text(LocalKey::SHOP_TITLE), [this] { goBack(); });
    // The counter has to exist before the list, whose top is worked out from the counter's lower
    // edge.
    addCoinCounter();
    addList(_coinsDisplay->y() + _coinsDisplay->getBackHeight() + COUNTER_MARGIN * gfxScale);

    loadPacks([this] { checkBulkOffer(); });
    for (const int packId : game.userProxy().currentUser().packs)
        requestRate(packId);

    // The packs may arrive before or after the transition ends, so the offer is checked on both
    // occasions. Coins are read again because they may have changed on another screen.
    game.on(Game::TRANSITION_COMPLETE, *this, [this] {
        _coinsDisplay->refreshCoins();
        checkBulkOffer();
    });
}

void ShopScene::addCoinCounter() {
    const double margin = COUNTER_MARGIN * gfxScale;
    _coinsDisplay = &add<CoinsDisplay>();
    _coinsDisplay->setPosition(stageWidth - _coinsDisplay->getBackWidth() - margin, FHeader::realHeight() + margin);
    _coinsDisplay->on(CoinsDisplay::EVENT_BUY_COINS, *this, [this] {
        if (!game.isInTransition())
            game.show<CoinsScene>().previousScreen = NAME;
    });
}

void ShopScene::addList(double top) {
    const auto makeRow = [this](const PackPtr& pack) { return std::make_unique<ShopPackageRenderer>(pack, *this); };
    _list =
        &add<List<PackPtr>>(stageWidth, stageHeight - top, makeRow, List<PackPtr>::Layout{.gap = ROW_GAP * gfxScale});
    _list->setY(top);
    _list->on(List<PackPtr>::ITEM_TRIGGERED, *this, [this](const PackPtr& pack) { openPack(pack); });
}

void ShopScene::loadPacks(std::function<void()> then) {
    game.db().getAllPackages({*this, [this, then = std::move(then)](const std::vector<PackPtr>& packs) {
                                  // Emptied before setItems(), so that rows of the old list are
                                  // dropped while rows that register during the rebuild are kept.
                                  _rowsAwaitingRate.clear();
                                  _list->setItems(packs);
                                  // Runs only once the list is filled, because the bulk offer is
                                  // worked out from the list's items.
                                  then();
                              }});
}

double ShopScene::rateOf(int packId) const {
    const auto found = rates.find(packId);
    return found == rates.end() ? 0 : found->second;
}

void ShopScene::registerForSuccessRateUpdate(ShopPackageRenderer& row) {
    _rowsAwaitingRate.emplace_back(row);
}

void ShopScene::requestRate(int packId) {
    const auto store = [this](int id, double rate) {
        rates[id] = rate;
        // With three requests pending, the first two answers only store their rates; the third
        // brings the count to 0 and refreshes the rows.
        if (--_pendingRates == 0)
            for (const auto& row : _rowsAwaitingRate)
                row->refreshSuccessRate();
    };
    // Counted before the request goes out, so that an answer delivered during the call finds
    // itself counted.
    ++_pendingRates;
    game.db().getPackSuccessRate(packId, {*this, store});
}

void ShopScene::openPack(const PackPtr& pack) {
    // One detail dialog at a time: the reference is emptied on cancel, on buying and on going
    // back, which lets the next pack open.
    if (_detailDialog)
        return;
    _detailDialog = showDialog<PackageDetailDialog>(PackageDetailDialog::heightFor(*pack), pack, game.assets());
    _detailDialog->once(PackageDetailDialog::EVENT_CANCEL, *this, [this] { _detailDialog = {}; });
    _detailDialog->once(PackageDetailDialog::EVENT_BUY, *this, [this](const PackPtr& bought) {
        _detailDialog = {};
        buyPack(*bought);
    });
}

void ShopScene::goBack() {
    // The way back is closed while a purchase is being saved and the list reloaded.
    if (isWaiting())
        return;
    if (_detailDialog)
        std::exchange(_detailDialog, {})->disappear();
    else
        game.showScreen(previousScreen);
}

void ShopScene::checkBulkOffer() {
    // Also reached from callbacks that may arrive when another screen is active; the question must
    // not open then.
    if (game.activeScreen() != this)
        return;
    const BrainUser& player = game.userProxy().currentUser();
    const BulkOffer offer(_list->items(), player.packs);
    // The order matters: once() is not asked until the offer suits the player, so an unsuitable
    // moment does not use up the single showing.
    if (offer.suits(player.coins) && game.once<ShopScene>(BULK_OFFER_FLAG))
        showDialog<YesNoDialog>(BULK_DIALOG_HEIGHT * gfxScale, Game::text(LocalKey::BULK_BUY_OFFER), game.assets())
            .once(YesNoDialog::EVENT_YES, *this, [this] { buyAllPacks(); });
}

/// The offer is worked out again: a banner may have led the player away from the open question to spend coins.
void ShopScene::buyAllPacks() {
    const BrainUser& player = game.userProxy().currentUser();
    const BulkOffer offer(_list->items(), player.packs);
    // Having exactly the total is enough: 500 coins pay for an offer of 500.
    if (offer.total > player.coins)
        NotEnoughMoneyDialog::offerCoins(*this, NAME);
    else
        purchase(offer.packIds, offer.total);
}

void ShopScene::buyPack(const PackVO& pack) {
    // A pack that the player already has is neither charged nor added a second time.
    if (isOwned(pack, game.userProxy().currentUser().packs))
        return;
    game.backend().logEvent("BoughtPack", {{"id", "p" + std::to_string(pack.id)}});
    purchase({pack.id}, pack.price);
}

void ShopScene::purchase(const std::vector<int>& packIds, double price) {
    BrainUser& player = game.userProxy().currentUser();
    // Packs and coins change before the save, so the counter and the achievement are up to date at
    // once. The price covers all the ids together and is taken off a single time.
    for (const int packId : packIds) {
        player.packs.push_back(packId);
        requestRate(packId);
    }
    // Reports the number of packs now owned, not the number just bought: four owned and two bought
    // give 6.
    game.achievements().updateProgress(Key::openedPackages, static_cast<int>(player.packs.size()));
    player.coins = coinsAfterPaying(player.coins, price);
    _coinsDisplay->refreshCoins();

    const auto saved = [this] {
        // The wait indicator stays up through the reload and the short delay;
        // fetchBoughtQuestions() clears it.
        loadPacks([this] { delayedCall(*this, UPDATE_DELAY_SECONDS, [this] { fetchBoughtQuestions(); }); });
    };
    // Nothing is undone: the purchase is kept on the device and travels with the next save.
    const auto failed = [this](const kits::BackendError& error) {
        clearWait();
        showError("Buy Failure:" + error.message);
    };
    // Comes before save(), so that a failure reported during the call still finds the indicator to
    // clear.
    showWait();
    player.save({*this, saved}, {*this, failed});
}

void ShopScene::fetchBoughtQuestions() {
    clearWait();
    // A banner may have led the player away meanwhile; the questions then come with the next update.
    if (game.activeScreen() == this)
        game.show<UpdateScene>().nextScreen = NAME;
}

} // namespace quorvane
