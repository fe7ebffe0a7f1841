#include "minigame/games/catcher/Landscape.h"

#include "core/Assets.h"
#include "core/Key.h"
#include "engine/display/Quad.h"
#include "minigame/Palette.h"

namespace quorvane {
namespace {

struct Layer {
    /// Design length from the ground line down to its top.
    double depth;
    engine::Color color;
};

constexpr Layer GROUND_LAYERS[]{
    {-3, palette::OUTLINE},     {3, palette::GRASS},  {44, palette::GRASS_SHADE},
    {60, palette::EARTH_SHADE}, {78, palette::EARTH},
};

/// Shares of the sky's width and height.
constexpr engine::Point CLOUDS[]{{0.2, 0.22}, {0.8, 0.4}, {0.34, 0.62}};
/// A cloud is the part of these discs that lies above its base line. Design lengths.
constexpr engine::Rect PUFFS[]{{-165, -70, 110, 110}, {-105, -135, 165, 165}, {15, -95, 120, 120}, {90, -50, 80, 80}};
constexpr engine::Rect CLOUD_CLIP{-200, -150, 400, 150};

void addCloud(engine::Container& parent, engine::Point base, const engine::Texture& disc) {
    auto& cloud = parent.add<engine::Container>();
    for (const engine::Rect& box : PUFFS) {
        auto& puff = cloud.add<engine::Image>(disc);
        puff.scaleToWidth(box.width);
        puff.setPosition(box.x, box.y);
        puff.setColor(palette::CLOUD);
    }
    cloud.setClipRect(CLOUD_CLIP);
    cloud.setScale(Assets::gfxScale);
    cloud.setPosition(base);
}

} // namespace

Landscape::Landscape(double areaWidth, double areaHeight, double groundY, const Assets& assets) {
    for (const engine::Point place : CLOUDS)
        addCloud(*this, {place.x * areaWidth, place.y * groundY}, assets.getTextureFromAtlas(Key::white_circle_large));
    for (const Layer& layer : GROUND_LAYERS) {
        const double top = groundY + layer.depth * Assets::gfxScale;
        add<engine::Quad>(areaWidth, areaHeight - top, layer.color).setY(top);
    }
}

} // namespace quorvane
