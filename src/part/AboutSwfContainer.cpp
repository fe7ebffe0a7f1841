/*
 * Lays out the credits once, when the container first reaches the stage: blocks of title and name
 * from the top down, then the contact line, then the logo. Lengths are design units, multiplied by
 * Assets::gfxScale when they are used. The gap between blocks follows from the height that the
 * lines and the logo leave free.
 */
#include "part/AboutSwfContainer.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/LocalKey.h"
#include "engine/text/TextField.h"
#include "theme/QuorvaneTheme.h"

#include <cmath>

using namespace engine;

namespace quorvane {
namespace {

constexpr double FIRST_TITLE_TOP = 180;
constexpr double LINE_HEIGHT = 90;
/// From the top of a block's last line to the next block.
constexpr double BLOCK_SPACING = 225;
// At this gap the blocks stop closing up; content that is still too tall has to be scrolled.
constexpr double MIN_BLOCK_SPACING = 110;
constexpr double CONTACT_MARGIN = 70;
constexpr double BOTTOM_PADDING = 60;
constexpr double MAX_LOGO_SHARE = 0.48;

} // namespace

void AboutSwfContainer::onFirstAddedToStage() {
    const double unit = Assets::gfxScale;
    const bool hasEditor = *Game::LANG == Ct_LanguageVO::GERMAN || *Game::LANG == Ct_LanguageVO::POLISH;
    std::vector<std::pair<std::string, std::string>> credits{{Game::text(LocalKey::ABOUT_PROGRAMMING), "Kestro Code"},
                                                             {Game::text(LocalKey::ABOUT_GRAPHICS), "Kestro Art"},
                                                             {Game::text(LocalKey::ABOUT_SERVER), "Kestro Online"}};
    if (hasEditor)
        credits.emplace_back("Redaktor", "Kestro Quiz");

    // Added before the text because its scaled height enters the spacing; its y is set once the
    // contact line's place is known.
    Image& logo = addLogo();

    // The blocks move closer together where the last ones would otherwise be cut by the screen's edge.
    const auto blocks = static_cast<double>(credits.size());
    // Counts the line steps between the first title and the logo: one per block, and one more
    // where the contact line is pushed down below.
    const double lines = blocks + (hasEditor ? 1 : 0);
    // With unit 1, height 1400, a logo 200 high and three blocks, 1400 - 200 - 180 - 270 - 60 =
    // 690 is spare. Shared among four gaps, the last one above the logo, that gives 172. With the
    // editor 510 is left for five gaps; 102 is raised to 110, and the content becomes 1440 high.
    const double spare = (height() - logo.height()) / unit - FIRST_TITLE_TOP - lines * LINE_HEIGHT - BOTTOM_PADDING;
    const double spacing = std::clamp(std::floor(spare / (blocks + 1)), MIN_BLOCK_SPACING, BLOCK_SPACING);

    double top = FIRST_TITLE_TOP * unit;
    for (const auto& [title, name] : credits) {
        addCredit(title, name, top);
        top += (LINE_HEIGHT + spacing) * unit;
    }
    if (hasEditor)
        top += LINE_HEIGHT * unit;
    addContact(top);
    logo.setY(top + spacing * unit);

    // Measured from what has been placed, so it has to follow the last setY().
    setContentHeight(content().localBounds().bottom() + BOTTOM_PADDING * unit);
    setClipContent(false);
}

void AboutSwfContainer::addCredit(const std::string& title, const std::string& name, double top) {
    const double lineHeight = LINE_HEIGHT * Assets::gfxScale;
    const double fontSize = QuorvaneTheme::mediumFontSize;
    content().add<TextField>(width(), lineHeight, title, QuorvaneTheme::semibold(fontSize)).setY(top);
    content()
        .add<TextField>(width(), lineHeight, name, QuorvaneTheme::regular(std::trunc(0.85 * fontSize)))
        .setY(top + lineHeight);
}

void AboutSwfContainer::addContact(double top) {
    const double lineHeight = LINE_HEIGHT * Assets::gfxScale;
    const double margin = CONTACT_MARGIN * Assets::gfxScale;
    TextFormat format = QuorvaneTheme::regular(QuorvaneTheme::smallFontSize);
    // Address and label are two fields on the same line: the address has the full width and the
    // theme's alignment, the label starts at the margin and is aligned left.
    content().add<TextField>(width(), lineHeight, Game::cfg("supportEmail"), format).setY(top);
    format.hAlign = HAlign::Left;
    content()
        .add<TextField>(width() - margin, lineHeight, Game::text(LocalKey::ABOUT_CONTACT) + ":", format)
        .setPosition(margin, top);
}

Image& AboutSwfContainer::addLogo() {
    Image& logo = content().addChild(Game::getInstance().assets().makeImage(Key::kestro_logo));
    // Shrinks a wide logo but never enlarges one: at width 1000, a logo of 600 becomes 480 and one
    // of 300 stays. Centring has to follow, as it uses the new width.
    logo.scaleToWidth(std::min(logo.width(), MAX_LOGO_SHARE * width()));
    logo.setX((width() - logo.width()) / 2);
    return logo;
}

} // namespace quorvane
