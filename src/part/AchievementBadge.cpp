/*
 * Picks the texture for an achievement's belt, preferring its own icon and falling back on one of
 * the same tier.
 */
#include "part/AchievementBadge.h"

#include "core/AchievementData.h"
#include "core/Assets.h"
#include "core/Game.h"

namespace quorvane {
namespace {

engine::Texture badgeTexture(const std::string& icon) {
    const Assets& assets = Game::getInstance().assets();
    if (engine::Texture own = assets.getTextureFromAtlas(icon))
        return own;
    // From the character before the last dot onwards: "x_3.png" gives "3.png". The name needs such
    // a dot.
    const std::string tierAndExtension = icon.substr(icon.rfind('.') - 1);
    return assets.getTextureFromAtlas(std::string("belt_") + Key::correctQuestions + tierAndExtension);
}

} // namespace

AchievementBadge::AchievementBadge(const AchievementData& achievement) : Image(badgeTexture(achievement.icon)) {
    setScale(Assets::scaleFromSet);
}

} // namespace quorvane
