#pragma once

#include "engine/display/Image.h"
#include "minigame/games/catcher/BrainFlight.h"

namespace quorvane {

class Assets;

/// One thrown brain: its picture, centred on its position, and its flight.
class EmitItem final : public engine::Image {
public:
    /// Just above the screen, thrown in a random direction.
    EmitItem(double startX, const Assets& assets);

    void update(double seconds, double leftWall, double rightWall);
    /// Fades away as it goes down into the ground.
    void sink();

    BrainFlight flight;
    /// Still flying.
    bool active = true;
    /// The emitter may forget it.
    bool doDestroy = false;
};

} // namespace quorvane
