/*
 * Stacks banners through the static lastUsedY: an arriving banner rests there and moves it down by
 * its own height, and a leaving one moves it back up. The flag _holdsRoom makes sure that a banner
 * returns its height once, whether it leaves by itself or is disposed early.
 */
#include "part/announcement/Announcement.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/TextField.h"
#include "theme/QuorvaneTheme.h"
#include "utils/PositionSetter.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double ARRIVE_SECONDS = 1;
constexpr double LEAVE_SECONDS = 0.7;

} // namespace

Announcement::Announcement(std::string text, std::unique_ptr<DisplayObject> icon, std::function<void()> clickHandler,
                           double seconds)
    : message(std::move(text)), _icon(std::move(icon)), _time(seconds) {
    if (clickHandler)
        _clickHandler = {*this, std::move(clickHandler)};
}

// Moves the icon out of its member and reads its size, so it needs an icon and can run once.
void Announcement::draw() {
    Assets& assets = Game::getInstance().assets();
    const double width = QuorvaneTheme::stageWidth;
    realHeight = std::trunc(150 * Assets::gfxScale);

    auto& shadow = add<SlicedImage>(assets.getScale9Texture(Key::skin9_grey2_round), width, realHeight);
    shadow.setY(15 * Assets::gfxScale);
    shadow.setAlpha(0.6);
    add<SlicedImage>(assets.getScale9Texture(Key::skin9_grey_round), width, realHeight);

    DisplayObject& icon = addChild(std::move(_icon));
    icon.setPosition(0.12 * width, wholeHalf(realHeight - icon.height()));
    // Leaves the same gap on both sides of the icon: at x 120 and 100 wide, it puts the text at
    // 340.
    const double textX = std::trunc(2 * icon.x() + icon.width());
    add<TextField>(width - textX, realHeight, message,
                   QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize, 0x000000, HAlign::Left))
        .setX(textX);
}

void Announcement::onFirstAddedToStage() {
    // Must come first, since the start position and the room taken below both depend on
    // realHeight.
    draw();
    setY(-realHeight);
    tween(*this, ARRIVE_SECONDS).y(lastUsedY).easing(ease::backOut);
    lastUsedY += realHeight;
    _holdsRoom = true;

    // The resting time starts after the arrival: by default the banner leaves 3.5 seconds after it
    // was added.
    delayedCall(*this, _time + ARRIVE_SECONDS, [this] { endAnnouncement(); });
    on(TOUCH, *this, [this](const TouchEvent& event) {
        // The handler is taken out before it runs, so a second touch can't run it again.
        if (event.touchOn(*this, TouchPhase::Began))
            std::exchange(_clickHandler, {})();
    });
}

void Announcement::endAnnouncement() {
    if (giveRoomBack())
        tween(*this, LEAVE_SECONDS).y(-200 * Assets::gfxScale).easing(ease::backIn).onComplete([this] { dispose(); });
}

bool Announcement::giveRoomBack() {
    if (!std::exchange(_holdsRoom, false))
        return false;
    lastUsedY -= realHeight;
    return true;
}

} // namespace quorvane
