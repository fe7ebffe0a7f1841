/*
 * Builds the flag once, from flat quads measured in squares of the cloth, then scales and moves it
 * so that the foot of the pole stands on the marker's centre.
 */
#include "minigame/FinishFlag.h"

#include "engine/display/Quad.h"
#include "minigame/Palette.h"

namespace quorvane {
namespace {

constexpr int COLUMNS = 4;
constexpr int ROWS = 3;

// In squares of the cloth.
constexpr double MARKER_WIDTH = 4;
constexpr double POLE_HEIGHT = 6.2;
constexpr double POLE_WIDTH = 0.5;
constexpr double HEM = 0.25;

} // namespace

FinishFlag::FinishFlag(const engine::Rect& marker) {
    fill({-POLE_WIDTH, -HEM, POLE_WIDTH, POLE_HEIGHT + HEM}, palette::OUTLINE);
    fill(engine::Rect{0, 0, COLUMNS, ROWS}.inflated(HEM), palette::OUTLINE);
    // White squares go over the dark backing, two to a row: columns 0 and 2 in even rows, 1 and 3
    // in the odd one.
    for (int row = 0; row < ROWS; ++row)
        for (int column = row % 2; column < COLUMNS; column += 2)
            fill({static_cast<double>(column), static_cast<double>(row), 1, 1}, palette::WHITE);
    setPivot(-POLE_WIDTH / 2, POLE_HEIGHT);
    setScale(marker.width / MARKER_WIDTH);
    setPosition(marker.center());
}

void FinishFlag::fill(const engine::Rect& area, engine::Color color) {
    add<engine::Quad>(area.width, area.height, color).setPosition(area.x, area.y);
}

} // namespace quorvane
