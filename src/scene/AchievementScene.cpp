#include "scene/AchievementScene.h"

#include "core/AchievementService.h"
#include "core/LocalKey.h"
#include "engine/controls/List.h"
#include "engine/display/Quad.h"
#include "engine/runtime/Runtime.h"
#include "part/FHeader.h"
#include "part/renderer/AchievementRenderer.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

/// The rows are built once the screen has slid in.
constexpr double LIST_DELAY_SECONDS = 0.35;
constexpr double BAND_HEIGHT = 25;
/// Each row starts its fade this much further below transparent than the one above it.
constexpr double ALPHA_STAGGER = 0.2;
/// After this long every row is fully opaque, however far its fade has come.
constexpr double FULL_OPACITY_SECONDS = 1.5;

} // namespace

void AchievementScene::initScene() {
    const double bandTop = FHeader::realHeight();
    const double listTop = bandTop + std::round(BAND_HEIGHT * gfxScale);

    // Unclipped rows pass under the band and the header, which are therefore added after the list.
    auto& list = add<List<AchievementData>>(stageWidth, stageHeight - listTop, [this](const AchievementData& item) {
        auto row = std::make_unique<AchievementRenderer>(item, stageWidth);
        _rows.emplace_back(*row);
        return row;
    });
    list.setY(listTop);
    list.setClipContent(false);
    add<Quad>(stageWidth, listTop - bandTop, QuorvaneTheme::BACKGROUND_COLOR).setY(bandTop);
    addHeader(Game::text(LocalKey::ACHIEVEMENTS_TITLE), [this] { game.showScreen(previousScreen); });

    std::vector<AchievementData> items = game.achievements().getAllAchievements();
    for (int row = 0; AchievementData & item : items)
        item.alpha = -ALPHA_STAGGER * row++;
    delayedCall(list, LIST_DELAY_SECONDS, [this, &list, items = std::move(items)] {
        list.setItems(items);
        delayedCall(list, FULL_OPACITY_SECONDS, [this] { showAllRows(); });
    });
}

void AchievementScene::showAllRows() {
    if (game.isInTransition())
        return;
    for (const Ref<AchievementRenderer>& row : _rows)
        if (row)
            row->showAtOnce();
}

} // namespace quorvane
