/*
 * Shows the level numbers in a row of equal cells and marks the current one by colour and a jump.
 */
#include "part/LevelPanel.h"

#include "core/Assets.h"
#include "engine/motion/Tween.h"
#include "engine/text/TextField.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double JUMP_HEIGHT = 25;
constexpr double RISE_SECONDS = 0.16;
constexpr double FALL_SECONDS = 1;

void jump(DisplayObject& number) {
    // The fall is started by the end of the rise, so the two never compete for y. It ends at 0,
    // the row's resting height.
    tween(number, RISE_SECONDS).y(-JUMP_HEIGHT * Assets::gfxScale).easing(ease::quadOut).onComplete([&number] {
        tween(number, FALL_SECONDS).y(0).easing(ease::bounceOut);
    });
}

} // namespace

LevelPanel::LevelPanel(double width) {
    const double cellWidth = width / NUM_LEVELS;
    const int fontSize = QuorvaneTheme::bigFontSize;
    for (int i = 0; i < NUM_LEVELS; ++i) {
        _numbers[i] = &add<TextField>(cellWidth, 1.5 * fontSize, std::to_string(i + 1),
                                      QuorvaneTheme::semibold(fontSize, BASE_COLOR));
        _numbers[i]->setX(i * cellWidth);
    }
}

// Levels count from 1. A number outside the row just returns all of them to the base colour.
void LevelPanel::showLevel(int number) {
    for (int i = 0; i < NUM_LEVELS; ++i) {
        const bool isCurrent = i + 1 == number;
        _numbers[i]->setColor(isCurrent ? HIGHLIGHT_COLOR : BASE_COLOR);
        if (isCurrent)
            jump(*_numbers[i]);
    }
}

} // namespace quorvane
