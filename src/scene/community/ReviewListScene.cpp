/*
 * Fills a list of contributions from the store, after asking the game server when the last refresh
 * is old enough. addList() makes that choice, and a subclass supplies requestRows() and
 * readRows(). Both outcomes of a request end in readRows(), so the player sees the stored rows
 * even when the server cannot be reached.
 */
#include "scene/community/ReviewListScene.h"

#include "core/LocalKey.h"
#include "core/Settings.h"
#include "db/vo/Ct_SubmittedStateVO.h"
#include "engine/text/TextField.h"
#include "nat/INative.h"
#include "scene/community/ReviewWidgets.h"
#include "theme/QuorvaneTheme.h"
#include "utils/QuorUtils.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr int REFRESH_INTERVAL_SECONDS = 60;
constexpr double ROW_GAP = 22;

} // namespace

void ReviewListScene::addList(double top, int& lastRefresh) {
    const double margin = REVIEW_MARGIN * gfxScale;
    const double gap = ROW_GAP * gfxScale;
    const auto makeRow = [width = stageWidth - 2 * margin](const Entry& entry) {
        return std::make_unique<ReviewRow>(width, entry.state, entry.text);
    };
    _list = &add<List<Entry>>(
        stageWidth, stageHeight - top, makeRow,
        List<Entry>::Layout{.gap = gap, .paddingTop = gap, .paddingBottom = margin, .paddingLeft = margin});
    _list->setY(top);
    _list->on(List<Entry>::ITEM_TRIGGERED, *this, [this](const Entry& entry) {
        // A tap during a screen change is ignored, so that it cannot open a second screen.
        if (!game.isInTransition())
            entry.open();
    });

    // The scene keeps a pointer to the setting, which must therefore outlive it.
    _lastRefresh = &lastRefresh;
    // At a difference of 60 the stored rows are still used; from 61 on the server is asked,
    // provided there is a network.
    if (QuorUtils::getTimeDiff(lastRefresh) <= REFRESH_INTERVAL_SECONDS || !game.nativeInterface().networkAvailable())
        return readRows();
    showWait();
    requestRows();
}

void ReviewListScene::noteRefreshed() {
    *_lastRefresh = QuorUtils::getUnixTime();
    game.settings().save();
}

// Leaves the time of the last refresh alone, so the next visit may ask the server again at once.
void ReviewListScene::refreshFailed() {
    showError(Game::text(LocalKey::SERVER_CONNECTION_FAILED));
    clearWait();
    readRows();
}

int ReviewListScene::showEntries(std::vector<Entry> entries) {
    _list->setItems(std::move(entries));
    // Counts in the list's own items, because `entries` has been moved from.
    return static_cast<int>(std::ranges::count(_list->items(), Ct_SubmittedStateVO::SEND.stateId, &Entry::state));
}

void ReviewListScene::showNothing(const char* textKey) {
    auto note = std::make_unique<TextField>(0.8 * stageWidth, 300 * gfxScale, Game::text(textKey),
                                            QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize, REVIEW_INK));
    positionSetter.setToCenter(*note);
    // Below any dialog that is up already.
    addChildAt(std::move(note), indexOf(*_list));
}

} // namespace quorvane
