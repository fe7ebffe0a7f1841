#pragma once

#include "minigame/games/catcher/FallingParticles.h"

namespace quorvane {

class Assets;

/// The drops that a caught brain throws out of the container.
class WaterSplash final : public FallingParticles {
public:
    WaterSplash(double surfaceY, const Assets& assets);

    /// Drops rise between the two x and fan outwards.
    void splash(double left, double right);

    /// The container's speed, which new drops take with them.
    double speedX = 0;

protected:
    void initParticle(engine::Particle& particle) override;
    void advanceParticle(engine::Particle& particle, double seconds) override;

private:
    double _streamWidth = 0;
};

} // namespace quorvane
