/*
 * Builds two round pictures by turning copies of one section about the origin, and takes their
 * radius from the section's height. The green one then places badges inside that radius and uses
 * it for its touch test, so adding badges depends on the sections having been laid by the
 * constructor.
 */
#include "part/profile/CircleBtn.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "part/AchievementBadge.h"

#include <cmath>

using namespace engine;

namespace quorvane {
namespace {

constexpr int GREEN_SECTIONS = 20;
constexpr double GREEN_ANCHOR = 0.98;
constexpr int WHITE_SECTIONS = 16;
constexpr double SECTIONS_RADIANS = 6.29;

constexpr double EMPTY_ICON_SCALE = 0.6;
constexpr double BADGE_SCALE = 0.8;
constexpr double BADGE_INSET = 75;
constexpr int BADGE_PLACES = 21;
constexpr double FULL_TURN = 6.28;
constexpr double STRAIGHT_DOWN = 1.57;

Texture texture(const char* name) {
    return Game::getInstance().assets().getTextureFromAtlas(name);
}

/// Fans copies of a section out around the origin, which lies `anchor` of the way down each. Returns their height.
double addSections(Container& circle, const char* name, int count, double anchor) {
    const Texture section = texture(name);
    for (int i = 0; i < count; ++i) {
        auto& image = circle.add<Image>(section);
        image.setPivot(section.width() / 2, anchor * section.height());
        // Copy 5 of 20 is turned by 6.29 * 5 / 20, about 1.57, a quarter turn.
        image.setRotation(SECTIONS_RADIANS * i / count);
    }
    return section.height();
}

} // namespace

GreenCircleBtn::GreenCircleBtn() : _realH(addSections(*this, Key::greenSection, GREEN_SECTIONS, GREEN_ANCHOR)) {}

void GreenCircleBtn::addAchievements(std::vector<AchievementData> achievements) {
    std::erase_if(achievements, [](const AchievementData& achievement) { return !achievement.unlocked; });
    const int count = static_cast<int>(achievements.size());
    if (count == 0) {
        auto& icon = add<Image>(texture(Key::achievement_icon));
        icon.centerPivot();
        icon.setScale(EMPTY_ICON_SCALE);
        icon.setY(_realH - icon.height() / 2);
    }

    const double radius = _realH - BADGE_INSET * Assets::gfxScaleSet;
    // Up to 21 badges keep the same spacing; more are squeezed into one turn.
    const double step = FULL_TURN / std::max(count, BADGE_PLACES);
    // Centres the row of badges on the lowest point, as y grows downwards: three badges with a
    // step of about 0.3 stand at 1.27, 1.57 and 1.87.
    double angle = STRAIGHT_DOWN - (count - 1) / 2.0 * step;
    for (const AchievementData& achievement : achievements) {
        auto& badge = add<AchievementBadge>(achievement);
        badge.centerPivot();
        badge.setScale(BADGE_SCALE);
        badge.setPosition(radius * std::cos(angle), radius * std::sin(angle));
        angle += step;
    }
    flatten();
}

bool GreenCircleBtn::covers(Point point) const {
    // A circle instead of the default box, whose corners lie outside the ring.
    return std::hypot(point.x, point.y) <= _realH;
}

WhiteCircleBtn::WhiteCircleBtn() : _realH(addSections(*this, Key::whiteSection, WHITE_SECTIONS, 1)) {
    setBlendMode(BlendMode::Add);
    setTouchable(false);
    flatten();
}

} // namespace quorvane
