/*
 * Builds one tile from child display objects. Each showPack clears the tile, works out once
 * whether the pack is locked, and passes that on to the panels, the label, the picture factory and
 * the mark, so that they agree. The pieces are laid out around x = 0, and the row that owns the
 * tile scales it as a whole.
 */
#include "part/renderer/PlayerPackageRenderPart.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "engine/runtime/Unicode.h"
#include "engine/text/TextField.h"
#include "flx/UserProxy.h"
#include "game/PackChoice.h"
#include "part/renderer/PackCheckBox.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double ICON_PADDING = 80;
constexpr double ICON_TOP = 50;
constexpr double BAND_HEIGHT = 135;
constexpr double LABEL_MARGIN = 16;
constexpr double MARK_SIDE = 106;
constexpr double MARK_MARGIN = 14;
constexpr double BORDER_RATIO = 0.25;
constexpr double LOCKED_ALPHA = 0.7;
constexpr Color LABEL_COLOR = 0x424242;
constexpr Color LOCKED_LABEL_COLOR = 0x787878;

} // namespace

PlayerPackageRenderPart::PlayerPackageRenderPart(ImageFactory imageFactoryFunction)
    : _imageFactoryFunction(std::move(imageFactoryFunction)) {}

double PlayerPackageRenderPart::mtWidth() {
    return QuorvaneTheme::packIconWidth + 2 * ICON_PADDING * Assets::gfxScale;
}

void PlayerPackageRenderPart::showPack(const PackPtr& pack) {
    hidePack();
    const bool locked = !isOwned(*pack, Game::getInstance().userProxy().currentUser().packs);
    // A tick may be left from an earlier choice. It is cleared on the shared pack itself, so other
    // holders of the pack see the change too.
    if (locked)
        pack->selected = false;
    setTouchable(!locked);

    // A negative inflation shrinks the band, which keeps the label 16 scaled units off its edges.
    const Rect band = addBackgrounds(locked).inflated(-LABEL_MARGIN * Assets::gfxScale);
    add<TextField>(
        band.width, band.height, unicode::toUpper(pack->name.value_or("")),
        QuorvaneTheme::semibold(1.05 * QuorvaneTheme::mediumFontSize, locked ? LOCKED_LABEL_COLOR : LABEL_COLOR))
        .setPosition(band.x, band.y);

    DisplayObject& image = addChild(_imageFactoryFunction(pack->codename.value_or(""), locked));
    image.setPosition(-image.width() / 2, ICON_TOP * Assets::gfxScale);
    addStateMark(pack, locked);
}

Rect PlayerPackageRenderPart::addBackgrounds(bool locked) {
    const auto addPanel = [&](const char* skin, double top, double height) {
        auto& panel =
            add<SlicedImage>(Game::getInstance().assets().getScale9Texture(skin, BORDER_RATIO), mtWidth(), height);
        panel.setPosition(-mtWidth() / 2, top);
        panel.setAlpha(locked ? LOCKED_ALPHA : 1);
        return panel.bounds();
    };
    const Rect upper =
        addPanel(Key::pack_skin9_grey_top, 0, QuorvaneTheme::packIconHeight + ICON_PADDING * Assets::gfxScale);
    // One unit of overlap keeps a seam from showing between the two panels.
    return addPanel(Key::pack_skin9_green_bottom, upper.bottom() - 1, BAND_HEIGHT * Assets::gfxScale);
}

void PlayerPackageRenderPart::addStateMark(const PackPtr& pack, bool locked) {
    Image& mark =
        locked ? addChild(Game::getInstance().assets().makeImage(Key::checkBoxLocked)) : add<PackCheckBox>(pack, *this);
    const double margin = MARK_MARGIN * Assets::gfxScale;
    // Scaling comes first because the next line reads the scaled width. With a tile 400 wide and
    // gfxScale 1, the mark starts at 200 - 106 - 14 = 80 and ends at 186, 14 short of the right
    // edge.
    mark.scaleToWidth(MARK_SIDE * Assets::gfxScale);
    mark.setPosition(mtWidth() / 2 - mark.width() - margin, margin);
}

} // namespace quorvane
