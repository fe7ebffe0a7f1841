#pragma once

#include "engine/display/Container.h"
#include "minigame/games/catcher/ContainerMotion.h"

namespace quorvane {

class Assets;

/// The tank of water in which brains are caught and collected. Its position is the middle of its top edge.
class CatchContainer final : public engine::Container {
public:
    /// Stands on the ground line, in the middle of the area.
    CatchContainer(double containerWidth, double areaWidth, double groundY, Assets& assets);

    void start();
    void stop() { _step.cancel(); }
    void setHeldArrows(bool left, bool right) { _motion.setHeldArrows(left, right); }
    double speed() const { return _motion.speed(); }
    /// The mouth, in its parent's coordinates.
    engine::Rect mbounds() const { return {x() - _size.x / 2, y(), _size.x, _size.y}; }

    /// Takes a brain over where it is, and lets it settle in rows from the bottom right.
    void addBrain(engine::DisplayObject& brain);
    int brainCount() const { return _brainCount; }

private:
    ContainerMotion _motion;
    engine::Point _size;
    int _brainCount = 0;
    engine::Subscription _step;
};

} // namespace quorvane
