/*
 * Scatters stars around a start point and sends them out in random directions, each with its own
 * life span and full scale. initParticle() reads the tuning fields as a star is born, while growth
 * and loss of speed are read on every frame, so changing those also affects stars already flying.
 */
#include "game/effects/StarParticles.h"

#include "core/Assets.h"
#include "engine/runtime/Runtime.h"

#include <cmath>

namespace quorvane {
namespace {

/// Seconds.
constexpr double PARTICLE_LIFE_SPAN_MIN = 0.3;
constexpr double PARTICLE_LIFE_SPAN_VAR = 0.4;

} // namespace

// SPEED_VAR is set here because its default depends on the screen's scale.
StarParticles::StarParticles(const Assets& assets, double rate)
    : ParticleSystem(assets.getTextureFromAtlas(Key::pause_star), rate), SPEED_VAR(285 * Assets::gfxScale) {}

void StarParticles::initParticle(engine::Particle& particle) {
    particle.x = emitterX + engine::random() * SCATTER_X;
    particle.y = emitterY + engine::random() * SCATTER_Y;
    particle.scale = 0.2 * engine::random() + PARTICLE_START_SCALE;
    particle.currentTime = 0;
    particle.totalTime = PARTICLE_LIFE_SPAN_VAR * engine::random() + PARTICLE_LIFE_SPAN_MIN;

    const double angle = START_ANGLE + engine::random() * ANGLE_VAR;
    const double speed = (engine::random() + 0.5) * SPEED_VAR;
    particle.speedX = speed * std::cos(angle);
    particle.speedY = speed * std::sin(angle);
    // With a PARTICLE_MAX_SCALE of 1 the full scale falls between 0.5 and 1.
    particle.topScale = (1 + engine::random()) * PARTICLE_MAX_SCALE / 2;
    particle.rotation = 0;
}

void StarParticles::advanceParticle(engine::Particle& particle, double seconds) {
    particle.x += seconds * particle.speedX;
    particle.y += seconds * particle.speedY;
    particle.scale *= 1 + PARTICLE_SCALE_INC * seconds;
    // A star at full scale is stopped for good: the multiplications below leave a speed of zero at
    // zero.
    if (particle.scale > particle.topScale) {
        particle.scale = particle.topScale;
        particle.speedX = particle.speedY = 0;
    }
    // The default PARTICLE_SPEED_DEC is negative, so this factor is above 1 and the star speeds up
    // until it stops.
    particle.speedX *= 1 - PARTICLE_SPEED_DEC * seconds;
    particle.speedY *= 1 - PARTICLE_SPEED_DEC * seconds;
    particle.currentTime += seconds;
}

} // namespace quorvane
