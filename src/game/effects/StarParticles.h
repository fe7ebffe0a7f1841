#pragma once

#include "engine/particles/ParticleSystem.h"

namespace quorvane {

class Assets;

/// Stars that fly out, growing until they have their full size, and stand there for the rest of their short life. The
/// public fields tune it, at any time, into a burst, a shower or a spray.
class StarParticles : public engine::ParticleSystem {
public:
    explicit StarParticles(const Assets& assets, double rate = 10);

    /// A star's full scale lies between half of this and all of it.
    double PARTICLE_MAX_SCALE = 1;
    /// Growth and loss of speed, per second; negative values shrink and speed up.
    double PARTICLE_SCALE_INC = 6.7;
    double PARTICLE_SPEED_DEC = -2.3;
    double PARTICLE_START_SCALE = 0.08;
    /// The range of directions, in radians.
    double START_ANGLE = 0;
    double ANGLE_VAR = 6.28318;
    /// Speeds range from half of this to one and a half of it.
    double SPEED_VAR;
    /// The size of the start area, to the right of and below the emitter.
    double SCATTER_X = 0;
    double SCATTER_Y = 0;

protected:
    void initParticle(engine::Particle& particle) override;
    void advanceParticle(engine::Particle& particle, double seconds) override;
};

} // namespace quorvane
