#pragma once

#include "engine/particles/ParticleSystem.h"

namespace quorvane {

/// Short bursts of particles that fall under gravity and shrink to nothing as they age.
class FallingParticles : public engine::ParticleSystem {
protected:
    explicit FallingParticles(engine::Texture texture);

    void advanceParticle(engine::Particle& particle, double seconds) override;
};

} // namespace quorvane
