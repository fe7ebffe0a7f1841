/*
 * Draws the scenery once, from back to front, and puts the cars on top of it. Afterwards only
 * refresh is needed, which copies each car's x from the traffic; the field and the traffic are
 * held by reference and must outlive the view.
 */
#include "minigame/games/crossroad/RoadView.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/runtime/Runtime.h"
#include "minigame/Palette.h"

namespace quorvane {
namespace {

// In cells.
constexpr double LAWN_DEPTH = 1.2;
constexpr double OUTLINE_WIDTH = 0.04;
constexpr double KERB_WIDTH = 0.08;
constexpr engine::Point DASH{0.5, 0.06};

} // namespace

RoadView::RoadView(const RoadField& field, const Traffic& traffic, const engine::Texture& car)
    : _field(field), _traffic(traffic) {
    // Cars hang from the top of their row, so the scenery is raised until they drive in the middle of their lanes.
    const double cell = field.cellHeight;
    // With cells 100 high and cars 60 high, the scenery moves up by 20, leaving 20 free above and
    // below each car.
    const double top = field.top - (cell - traffic.carSize().y) / 2;
    const double lawnTop = top - LAWN_DEPTH * cell;
    const double lawnHeight = (RoadField::ROWS + 2 * LAWN_DEPTH) * cell;
    // The outline goes down first and sticks out on both sides, so the lawn drawn over it leaves a
    // thin line at the top and bottom.
    drawBand(lawnTop - OUTLINE_WIDTH * cell, lawnHeight + 2 * OUTLINE_WIDTH * cell, palette::OUTLINE);
    drawBand(lawnTop, lawnHeight, palette::GRASS);
    // Each road is drawn from its upper lane, the one that drives left, and covers the row below
    // too. Lanes in rows 0 and 3 thus give two roads, and row 2 between them stays lawn.
    for (const Traffic::Lane& lane : traffic.lanes())
        if (lane.direction < 0)
            drawRoad(top + lane.row * cell);

    auto colors = palette::TILES;
    engine::runtime().random().shuffle(colors);
    // One shuffled colour per lane, so the palette needs at least as many colours as there are
    // lanes.
    for (int index = 0; index < Traffic::NUM_LANES; ++index) {
        const Traffic::Lane& lane = traffic.lanes()[index];
        for (engine::DisplayObject*& slot : _cars[index]) {
            auto& image = add<engine::Image>(car);
            image.scaleToWidth(traffic.carSize().x);
            // Flips the picture for lanes that drive right. It then reaches left from its x, so x
            // is the front bumper in both directions. The width must be set first, since this
            // reads the scale.
            image.setScaleX(-lane.direction * image.scaleX());
            image.setY(field.rowTop(lane.row));
            image.setColor(colors[index]);
            slot = &image;
        }
    }
    refresh();
}

void RoadView::refresh() {
    for (int lane = 0; lane < Traffic::NUM_LANES; ++lane)
        for (int car = 0; car < Traffic::NUM_CARS; ++car)
            _cars[lane][car]->setX(_traffic.lanes()[lane].cars[car]);
}

void RoadView::drawRoad(double top) {
    const double cell = _field.cellHeight;
    // Widest first: each narrower band covers the middle of the one before and leaves its rim
    // showing.
    for (const auto& [margin, color] : {std::pair{KERB_WIDTH + OUTLINE_WIDTH, palette::GRASS_SHADE},
                                        {KERB_WIDTH, palette::KERB},
                                        {0, palette::ASPHALT}})
        drawBand(top - margin * cell, 2 * (1 + margin) * cell, color);

    const double dashWidth = DASH.x * _field.cellWidth;
    // Dashes half a cell long start a quarter cell in and repeat every cell. Their height is
    // centred on the border between the two lanes.
    for (double x = dashWidth / 2; x < _field.width; x += _field.cellWidth)
        add<engine::Quad>(dashWidth, DASH.y * cell, palette::WHITE).setPosition(x, top + (1 - DASH.y / 2) * cell);
}

void RoadView::drawBand(double top, double height, engine::Color color) {
    add<engine::Quad>(_field.width, height, color).setY(top);
}

} // namespace quorvane
