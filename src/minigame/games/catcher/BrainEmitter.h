#pragma once

#include "engine/display/Container.h"
#include "minigame/games/catcher/EmitItem.h"

namespace quorvane {

/// Throws brains from the top middle of the screen and moves them between two walls.
class BrainEmitter final : public engine::Container {
public:
    /// `brainOnGround` hears, on every frame, of each active brain that reaches below the pick level.
    BrainEmitter(double leftWall, double rightWall, double pickLevel, const Assets& assets,
                 engine::Callback<EmitItem&> brainOnGround);

    void start();
    /// Brains in flight stay where they are, and none is reported any more.
    void stop() { _step.cancel(); }

private:
    void step(double seconds);
    void cleanUp();

    double _leftWall;
    double _rightWall;
    double _pickLevel;
    const Assets& _assets;
    engine::Callback<EmitItem&> _brainOnGround;
    std::vector<engine::Ref<EmitItem>> _items;
    /// Overdue from the start, so that the first brain comes at once.
    double _throwSeconds = 5;
    double _cleanUpSeconds = 0;
    engine::Subscription _step;
};

} // namespace quorvane
