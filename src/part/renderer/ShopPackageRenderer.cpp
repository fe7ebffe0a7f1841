/*
 * Lays out one shop row from rectangles computed up front, then fills them with the badge, the
 * texts and a footnote. The footnote starts as the question count; for an owned pack
 * refreshSuccessRate overwrites it at once, and may do so again later when the shop learns the
 * rate. The row holds a reference to the shop, which therefore has to outlive it.
 */
#include "part/renderer/ShopPackageRenderer.h"

#include "core/Assets.h"
#include "core/LocalKey.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "flx/UserProxy.h"
#include "game/PackChoice.h"
#include "game/ShopRules.h"
#include "scene/ShopScene.h"
#include "theme/QuorvaneTheme.h"

#include <fmt/core.h>

using namespace engine;

namespace quorvane {
namespace {

constexpr double ROW_HEIGHT = 324;
constexpr double MARGIN = 30;
constexpr double ICON_SIDE = 220;
constexpr double BADGE_SIDE = 160;
constexpr double TITLE_TOP = 18;
constexpr double TITLE_HEIGHT = 80;
constexpr double DESCRIPTION_HEIGHT = 146;
constexpr double FOOTNOTE_HEIGHT = 60;
constexpr double DETAIL_FONT_SHARE = 0.88;
constexpr double PRICE_INSET_SHARE = 0.18;
constexpr Color TITLE_COLOR = 0x2B2B33;
constexpr Color DESCRIPTION_COLOR = 0x484848;
constexpr Color FOOTNOTE_COLOR = 0x1E7566;

} // namespace

// Ownership is read through _pack because the parameter has been moved from by then, so _pack has
// to stay declared before _owned. It is fixed here: a pack bought later needs a new row.
ShopPackageRenderer::ShopPackageRenderer(PackPtr pack, ShopScene& shop)
    : Panel(shop.stageWidth, ROW_HEIGHT * shop.gfxScale), _pack(std::move(pack)), _shop(shop),
      _owned(isOwned(*_pack, Game::getInstance().userProxy().currentUser().packs)) {
    const double unit = shop.gfxScale;
    const double margin = MARGIN * unit;
    add<Quad>(width(), height());

    auto& icon = add<Image>(Game::getInstance().assets().getPackTexture(_pack->codename.value_or("")));
    icon.scaleToHeight(ICON_SIDE * unit);
    icon.setPosition(margin, (height() - icon.height()) / 2);

    const double side = BADGE_SIDE * unit;
    const double left = icon.bounds().right() + margin;
    const Rect badge{width() - side - margin, 2 * margin, side, side};
    // The three texts are stacked at 18 to 98, 98 to 244 and 244 to 304 of the row's 324 units.
    // Their common width stops one margin short of the badge's place, even when no badge is drawn.
    const Rect title{left, TITLE_TOP * unit, badge.x - margin - left, TITLE_HEIGHT * unit};
    const Rect description{left, title.bottom(), title.width, DESCRIPTION_HEIGHT * unit};
    const Rect footnote{left, description.bottom(), title.width, FOOTNOTE_HEIGHT * unit};
    const double detailSize = DETAIL_FONT_SHARE * QuorvaneTheme::smallFontSize;

    addBadge(badge);
    addText(title, _pack->name.value_or(""),
            QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize, TITLE_COLOR, HAlign::Left));
    addText(description, _pack->description.value_or(""),
            QuorvaneTheme::regular(detailSize, DESCRIPTION_COLOR, HAlign::Left));
    _footnote = &addText(footnote, fmt::format("{} {}", Game::text(LocalKey::NUM_QUESTIONS), _pack->questionsCount),
                         QuorvaneTheme::semibold(detailSize, FOOTNOTE_COLOR, HAlign::Left));
    if (!_owned)
        return;

    // Half a margin wider than the badge on either side, so the text stays centred under it and
    // still keeps half a margin from the footnote.
    addText({badge.x - margin / 2, footnote.y, badge.width + margin, footnote.height}, seenQuestionsText(*_pack),
            QuorvaneTheme::semibold(detailSize, FOOTNOTE_COLOR));
    refreshSuccessRate();
    // A rate of zero whole percent may still change once the shop knows more, so only such rows
    // ask to be told.
    if (wholePercent(shop.rateOf(_pack->id)) == 0)
        shop.registerForSuccessRateUpdate(*this);
}

void ShopPackageRenderer::refreshSuccessRate() {
    if (_owned)
        _footnote->setText(Game::text(LocalKey::SUCCESS_RATE) + " " +
                           successRateText(_shop.rateOf(_pack->id), _pack->useCount));
}

// A pack that is neither owned nor for sale gets no badge.
void ShopPackageRenderer::addBadge(const Rect& place) {
    if (!_owned && !isForSale(*_pack))
        return;
    Image& badge =
        addChild(Game::getInstance().assets().makeImage(_owned ? Key::checkBoxChecked : Key::price_red_circle));
    badge.scaleToWidth(place.width);
    badge.setPosition(place.x, place.y);
    if (_owned)
        return;
    // The inset applies to each side: of a badge 160 wide, 28.8 goes on either side and 102.4 is
    // left for the price.
    TextField& price = addText(place.inflated(-PRICE_INSET_SHARE * place.width), fmt::format("{}", _pack->price),
                               QuorvaneTheme::semibold(1.1 * QuorvaneTheme::smallFontSize, TITLE_COLOR));
    price.setWordWrap(false);
    price.setName("price");
}

TextField& ShopPackageRenderer::addText(const Rect& place, std::string text, const TextFormat& format) {
    auto& field = add<TextField>(place.width, place.height, std::move(text), format);
    field.setPosition(place.x, place.y);
    return field;
}

} // namespace quorvane
