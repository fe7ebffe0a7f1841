/*
 * Builds the row from its two ends inwards: the icon on the left, the check box on the right, and
 * the name in whatever width remains. The check box gets both the pack and the row itself, and the
 * row keeps no state of its own.
 */
#include "part/renderer/SlimPackageRenderer.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "part/renderer/PackCheckBox.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double LINE_HEIGHT = 210;
constexpr double ICON_INSET = 25;
constexpr double MARGIN = 40;
constexpr double CHECK_BOX_SHARE = 0.7;

} // namespace

SlimPackageRenderer::SlimPackageRenderer(const PackPtr& pack)
    : Panel(QuorvaneTheme::stageWidth, LINE_HEIGHT * Assets::gfxScale) {
    const double margin = MARGIN * Assets::gfxScale;
    add<Quad>(width(), height());

    auto& icon = add<Image>(Game::getInstance().assets().getPackTexture(pack->codename.value_or("")));
    // The icon is 210 - 25 = 185 units high, which leaves 12.5 above and below once it is centred.
    icon.scaleToHeight(height() - ICON_INSET * Assets::gfxScale);
    icon.setPosition(margin, (height() - icon.height()) / 2);

    auto& box = add<PackCheckBox>(pack, *this);
    // The box is scaled before it is placed, since its position and the name's width depend on its
    // final size.
    box.scaleToHeight(CHECK_BOX_SHARE * height());
    box.setPosition(width() - box.width() - margin, (height() - box.height()) / 2);

    const double left = icon.bounds().right() + margin;
    add<TextField>(box.x() - margin - left, height(), pack->name.value_or(""),
                   QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize, QuorvaneTheme::DARK_TEXT_COLOR, HAlign::Left))
        .setX(left);
}

} // namespace quorvane
