/*
 * Draws a lower banner without an icon and leaves the movement, the stacking and the disposal to
 * Announcement.
 */
#include "part/announcement/SmallInfoAnnouncement.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "engine/text/TextField.h"
#include "theme/QuorvaneTheme.h"

#include <cmath>

namespace quorvane {

void SmallInfoAnnouncement::toast(std::string text, double seconds) {
    // Added beside the game, not inside a screen.
    Game::getInstance().parent()->add<SmallInfoAnnouncement>(std::move(text), seconds);
}

// Replaces the base drawing, which needs an icon that this class doesn't have. It still has to set
// realHeight, by which the base class places the banner.
void SmallInfoAnnouncement::draw() {
    const double width = QuorvaneTheme::stageWidth;
    realHeight = std::trunc(85 * Assets::gfxScale);
    add<engine::SlicedImage>(Game::getInstance().assets().getScale9Texture(Key::skin9_green_round), width, realHeight);
    add<engine::TextField>(width, realHeight, message,
                           QuorvaneTheme::regular(QuorvaneTheme::smallFontSize, QuorvaneTheme::DARK_TEXT_COLOR));
}

} // namespace quorvane
