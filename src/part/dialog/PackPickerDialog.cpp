/*
 * Lists the player's owned packs and reports those that are ticked. `draw` builds an empty list
 * and asks the database for all packs; `showOwned` fills the list when the answer comes. The ticks
 * live in the packs themselves, so `confirm` reads them back from the list's items.
 */
#include "part/dialog/PackPickerDialog.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/Key.h"
#include "core/LocalKey.h"
#include "db/IQuorvaneDatabase.h"
#include "engine/controls/List.h"
#include "flx/UserProxy.h"
#include "game/PackChoice.h"
#include "part/SButton.h"
#include "part/renderer/SlimPackageRenderer.h"
#include "utils/PositionSetter.h"

namespace quorvane {
namespace {

// Design lengths.
constexpr double FOOTER_HEIGHT = 240;
constexpr double OK_SIDE = 170;
constexpr double ROW_GAP = 6;

} // namespace

void PackPickerDialog::draw() {
    BaseDialog::draw();
    drawBackground();
    const double listTop = drawTitle(Game::text(LocalKey::CHOOSE_PACKAGES));
    const double footer = FOOTER_HEIGHT * Assets::gfxScale;

    const auto makeRow = [](const PackPtr& pack) { return std::make_unique<SlimPackageRenderer>(pack); };
    // The list gets the height left between the title and the footer.
    _list = &add<engine::List<PackPtr>>(setW, setH - footer - listTop, makeRow,
                                        engine::List<PackPtr>::Layout{.gap = ROW_GAP * Assets::gfxScale});
    _list->setY(listTop);
    clipToOutline(*_list);

    auto& ok = add<SButton>(assets.getTextureFromAtlas(Key::ok_btn));
    ok.scaleToWidth(OK_SIDE * Assets::gfxScale);
    // This centres the button in the footer: with a footer of 240 and a button 170 high, its top
    // lies 205 above the bottom edge, leaving 35 on either side.
    ok.setPosition(wholeHalf(setW - ok.width()), setH - wholeHalf(footer + ok.height()));
    ok.on(TRIGGERED, *this, [this] { confirm(); });

    // The request comes last because its answer writes to `_list`, which must exist by then.
    Game::getInstance().db().getAllPackages({*this, [this](const std::vector<PackPtr>& packs) { showOwned(packs); }});
}

// `packs` is a copy, so dropping the packs that aren't owned leaves the database's own vector as
// it was.
void PackPickerDialog::showOwned(std::vector<PackPtr> packs) {
    const std::vector<int>& owned = Game::getInstance().userProxy().currentUser().packs;
    std::erase_if(packs, [&](const PackPtr& pack) { return !isOwned(*pack, owned); });
    _list->setItems(std::move(packs));
}

void PackPickerDialog::confirm() {
    std::vector<PackPtr> picked = _list->items();
    std::erase_if(picked, [](const PackPtr& pack) { return !pack->selected; });
    // With nothing ticked the dialog stays open, which keeps the promise that the event's list is
    // never empty; the second test stops a repeated tap.
    if (picked.empty() || isDisappearing())
        return;
    disappear();
    dispatch(PACKS_PICKED, picked);
}

void PackPickerDialog::close() {
    dispatch(CLOSE);
    disappear();
}

} // namespace quorvane
