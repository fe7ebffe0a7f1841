/*
 * Builds four arrow buttons from one texture, lays them out along the bottom of an area and
 * reports which one a finger has just touched. The constructor fills the array that arrow() reads,
 * so the buttons must all be made before they are placed.
 */
#include "minigame/ArrowPad.h"

#include "core/Assets.h"
#include "core/Key.h"

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

/// In arrow heights: from the bottom edge to the down arrow's middle, and from there to the up arrow's.
constexpr double DOWN_ARROW_LIFT = 0.52;
constexpr double UP_ARROW_LIFT = 1.1;

} // namespace

ArrowButton::ArrowButton(Heading heading, const Assets& assets)
    : TextureButton(assets.getTextureFromAtlas(Key::maze_arrow_right)) {
    // The texture points right, so the angle of the heading's step is the rotation needed: one row
    // and no column gives a quarter turn.
    const Cell step = Cell{}.toward(heading);
    centerPivot();
    setRotation(std::atan2(step.row, step.column));
}

ArrowPad::ArrowPad(double areaWidth, double areaHeight, const Assets& assets) {
    const double scale = Assets::scaleFromSet;
    for (const Heading heading : HEADINGS) {
        _arrows[static_cast<std::size_t>(heading)] = &add<ArrowButton>(heading, assets);
        arrow(heading).setScale(scale);
    }

    const engine::Rect natural = arrow(Heading::Right).localBounds();
    // The middle arrows are turned, so their height counts as width. Two pads go outside each side
    // arrow and one on either side of the middle. For an area 580 wide and arrows of 100 by 80 at
    // scale 1, the pad is 50 and the inset 150.
    const double pad = (areaWidth - (2 * natural.width + natural.height) * scale) / 6;
    const double inset = 2 * pad + natural.width * scale / 2;
    // Below a scale of 1 the lift does not shrink with the arrow.
    const double downY = areaHeight - DOWN_ARROW_LIFT * natural.height * std::max(scale, 1.0);
    arrow(Heading::Left).setPosition(inset, ArrowButton::ROW_SHARE * areaHeight);
    arrow(Heading::Right).setPosition(std::trunc(areaWidth - inset), ArrowButton::ROW_SHARE * areaHeight);
    arrow(Heading::Down).setPosition(areaWidth / 2, downY);
    arrow(Heading::Up).setPosition(areaWidth / 2, downY - UP_ARROW_LIFT * natural.height * scale);
}

std::optional<ArrowPad::Press> ArrowPad::pressIn(const engine::TouchEvent& event) const {
    for (const Heading heading : HEADINGS)
        if (const engine::Touch* touch = event.touchOn(arrow(heading), engine::TouchPhase::Began))
            return Press{heading, touch->id};
    return std::nullopt;
}

} // namespace quorvane
