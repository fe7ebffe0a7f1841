#pragma once

#include "minigame/games/catcher/FallingParticles.h"

namespace quorvane {

class Assets;

/// The burst in which a brain ends when it hits the container's rim or a car.
class BrainShards final : public FallingParticles {
public:
    explicit BrainShards(const Assets& assets);

    void explode(engine::Point center);

protected:
    void initParticle(engine::Particle& particle) override;
};

} // namespace quorvane
