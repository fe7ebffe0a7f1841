/*
 * Lays out a row on construction and afterwards only changes its look. The badge takes a fixed
 * strip on the left; the rest is one text area, from whose bottom the progress line is cut when
 * there is a next tier, before the title and description share what remains. The starting alpha is
 * set last and may start a tween, which showAtOnce cancels.
 */
#include "part/renderer/AchievementRenderer.h"

#include "core/AchievementData.h"
#include "core/Assets.h"
#include "core/Game.h"
#include "core/LocalKey.h"
#include "engine/display/Quad.h"
#include "engine/motion/Tween.h"
#include "engine/text/TextField.h"
#include "part/AchievementBadge.h"
#include "theme/QuorvaneTheme.h"

#include <cmath>

using namespace engine;

namespace quorvane {
namespace {

constexpr double BACKGROUND_HEIGHT = 250;
constexpr double PADDING = 25;
// The row is 270 high and its background 250, which leaves a gap of 20 below it.
constexpr double ROW_HEIGHT = BACKGROUND_HEIGHT + 0.8 * PADDING;
constexpr double BADGE_STRIP_WIDTH = 275;
constexpr double TITLE_HEIGHT = 88;
constexpr double BAR_HEIGHT = 50;
constexpr double ALPHA_PER_SECOND = 3;

struct RowColors {
    Color background;
    Color track;
};
constexpr RowColors UNLOCKED_COLORS{0xFFFFFF, 0xDDDDDD};
constexpr RowColors LOCKED_COLORS{0xDDDDDD, 0xBBBBBB};
constexpr Color FILL_COLOR = 0x8BDCCE;
constexpr Color TITLE_COLOR = 0x282828;
constexpr Color TEXT_COLOR = 0x484848;

const RowColors& colorsOf(const AchievementData& achievement) {
    return achievement.unlocked ? UNLOCKED_COLORS : LOCKED_COLORS;
}

TextField& addLabel(Container& row, const Rect& box, const std::string& text, const TextFormat& format) {
    auto& label = row.add<TextField>(box.width, box.height, text, format);
    label.setPosition(box.x, box.y);
    return label;
}

} // namespace

AchievementRenderer::AchievementRenderer(const AchievementData& achievement, double width)
    : Panel(width, std::round(ROW_HEIGHT * Assets::gfxScale)) {
    const double height = std::round(BACKGROUND_HEIGHT * Assets::gfxScale);
    const double strip = BADGE_STRIP_WIDTH * Assets::gfxScale;
    const double padding = PADDING * Assets::gfxScale;
    _background = &add<Quad>(width, height, colorsOf(achievement).background);

    auto& badge = add<AchievementBadge>(achievement);
    badge.centerPivot();
    // Only shrinks a badge that is too wide; a narrower one keeps its size.
    badge.scaleToWidth(std::min(badge.width(), strip - padding));
    badge.setPosition(strip / 2, height / 2);

    // At a scale of 1 this spans 12.5 to 225 down the row; a progress line takes 175 to 225 and
    // leaves 162.5 for the texts.
    Rect area{strip, padding / 2, width - strip - 2 * padding, height - 1.5 * padding};
    // Also guards the division by `next` in addProgressLine.
    if (achievement.next > 0) {
        const double barHeight = std::round(BAR_HEIGHT * Assets::gfxScale);
        area.height -= barHeight;
        addProgressLine(achievement, {area.x, std::round(area.bottom()), area.width, barHeight});
    }
    addTexts(achievement, area);
    fadeInFrom(achievement.alpha);
}

void AchievementRenderer::initStandalone() {
    _background->setVisible(false);
    showAtOnce();
}

void AchievementRenderer::showAtOnce() {
    // A tween still waiting or running would go on changing the alpha.
    killTweensOf(*this);
    setAlpha(1);
}

void AchievementRenderer::addTexts(const AchievementData& achievement, const Rect& area) {
    const Rect titleBox{area.x, area.y, area.width, TITLE_HEIGHT * Assets::gfxScale};
    addLabel(*this, titleBox, achievement.name,
             QuorvaneTheme::semibold(1.15 * QuorvaneTheme::mediumFontSize, TITLE_COLOR, HAlign::Left));

    TextFormat format = QuorvaneTheme::regular(QuorvaneTheme::smallFontSize, TEXT_COLOR, HAlign::Left);
    format.vAlign = VAlign::Top;
    addLabel(*this, {area.x, titleBox.bottom(), area.width, area.height - titleBox.height}, achievement.description,
             format);
}

void AchievementRenderer::addProgressLine(const AchievementData& achievement, const Rect& area) {
    const double gap = PADDING * Assets::gfxScale / 2;
    const double fontSize = 0.85 * QuorvaneTheme::smallFontSize;
    const TextField& label = addLabel(*this, area, Game::text(LocalKey::NEXT_ACHIEVEMENT),
                                      QuorvaneTheme::regular(fontSize, TEXT_COLOR, HAlign::Left));

    // The label's box spans the whole line, so the track starts after the measured width of its
    // text.
    const double trackX = std::round(area.x + label.naturalWidth() + gap);
    const Rect track{trackX, area.y, area.right() - trackX, area.height};
    // The factor 1.0 keeps the fraction: 30 of 40 gives 0.75. Progress beyond the target fills the
    // track and no more, though the figures still show the real count.
    const double share = std::clamp(1.0 * achievement.progress / achievement.next, 0.0, 1.0);
    add<Quad>(track.width, track.height, colorsOf(achievement).track).setPosition(track.x, track.y);
    add<Quad>(share * track.width, track.height, FILL_COLOR).setPosition(track.x, track.y);
    addLabel(*this, {track.x, track.y, track.width - gap, track.height},
             std::to_string(achievement.progress) + "/" + std::to_string(achievement.next),
             QuorvaneTheme::semibold(fontSize, TITLE_COLOR, HAlign::Right));
}

// Opacity grows by 3 a second: from 0.4 it takes 0.2 seconds. From -1.5 the whole way is 2.5 / 3
// seconds, of which 0.5 are the wait and the last third of a second is the visible fade, so rows
// with lower alphas appear later.
void AchievementRenderer::fadeInFrom(double alpha) {
    setAlpha(alpha);
    if (alpha >= 1)
        return;
    // The way from a negative alpha up to 0 cannot be seen, so it is a wait.
    const double waitSeconds = std::max(-alpha, 0.0) / ALPHA_PER_SECOND;
    tween(*this, (1 - alpha) / ALPHA_PER_SECOND - waitSeconds).delay(waitSeconds).alpha(1);
}

} // namespace quorvane
