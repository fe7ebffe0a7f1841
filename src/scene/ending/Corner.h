#pragma once

#include "engine/display/Container.h"

namespace engine {
class Image;
class Timeline;
} // namespace engine

namespace quorvane {

/// One side of the ring: a fighter, and the stack that grows under it with every point. Its origin is on the floor,
/// below the middle of the fighter.
class Corner final : public engine::Container {
public:
    enum class Side { Left, Right };

    explicit Corner(Side side);

    /// Stands an avatar here, by default the player's own. The corner must be on the stage.
    void showAvatar(std::optional<std::vector<int>> parts = std::nullopt);
    /// Stands a picture here, or exchanges the one that does.
    void showFigure(const char* textureName);
    /// Pins a mark on a fighter who started the set more than once.
    void markRestart();

    /// Puts a point on the timeline: at `time` the fighter is lifted and the item slides in under the stack.
    void addItem(engine::Timeline& timeline, double time, std::unique_ptr<engine::Image> item);

private:
    Side _side;
    engine::Container& _stack;
    engine::Container& _fighter;
    engine::Image* _figure = nullptr;
    /// With all the items that are on the timeline.
    double _stackHeight = 0;
};

} // namespace quorvane
