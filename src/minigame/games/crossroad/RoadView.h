#pragma once

#include "engine/display/Container.h"
#include "engine/render/Texture.h"
#include "minigame/games/crossroad/Traffic.h"

namespace quorvane {

/// The picture of the cross-road field: two roads between lawns, and the cars on them.
class RoadView final : public engine::Container {
public:
    /// The car's picture faces left.
    RoadView(const RoadField& field, const Traffic& traffic, const engine::Texture& car);

    /// Puts the cars where the traffic has them.
    void refresh();

private:
    void drawRoad(double top);
    void drawBand(double top, double height, engine::Color color);

    const RoadField& _field;
    const Traffic& _traffic;
    std::array<std::array<engine::DisplayObject*, Traffic::NUM_CARS>, Traffic::NUM_LANES> _cars{};
};

} // namespace quorvane
