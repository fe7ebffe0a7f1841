#pragma once

#include "engine/particles/ParticleSystem.h"

namespace quorvane {

class Assets;

/// The droplets that run out of the brain-shaped clock of a round.
class ParticleSpray final : public engine::ParticleSystem {
public:
    static constexpr double EMISSION_RATE_BASE = 50;

    explicit ParticleSpray(const Assets& assets);

protected:
    void initParticle(engine::Particle& particle) override;
    void advanceParticle(engine::Particle& particle, double seconds) override;
};

} // namespace quorvane
