/*
 * Starts droplets at the emitter and moves them on frame by frame, drifting sideways while their
 * fall gets faster and they shrink. Speeds are set once at the start, in design units scaled to
 * the screen, and advanceParticle() then works on what the particle holds.
 */
#include "game/effects/ParticleSpray.h"

#include "core/Assets.h"
#include "engine/runtime/Runtime.h"

namespace quorvane {
namespace {

constexpr double LIFE_SECONDS = 2;
constexpr double PARTICLE_SCALE = 0.3;
constexpr double PARTICLE_SCALE_DEC = 0.1;
/// Design units.
constexpr double SPEED_X = 15;
constexpr double SPEED_Y = 25;
constexpr double SPEED_Y_ACCEL = 2.5;
constexpr double SPEED_VAR = 35;

} // namespace

ParticleSpray::ParticleSpray(const Assets& assets)
    : ParticleSystem(assets.getTextureFromAtlas(Key::white_circle), 5, 64, 156) {}

void ParticleSpray::initParticle(engine::Particle& particle) {
    particle.x = emitterX;
    particle.y = emitterY;
    // Gives a starting scale between 0.1 and 0.3.
    particle.scale = PARTICLE_SCALE - 0.2 * engine::random();
    particle.currentTime = 0;
    particle.totalTime = LIFE_SECONDS;
    particle.speedX = (SPEED_X + engine::random() * SPEED_VAR) * Assets::gfxScale;
    particle.speedY = (SPEED_Y + engine::random() * SPEED_VAR) * Assets::gfxScale;
}

void ParticleSpray::advanceParticle(engine::Particle& particle, double seconds) {
    particle.x += seconds * particle.speedX;
    particle.y += seconds * particle.speedY;
    // Speed grows by a share of itself: at a gfxScale of 1, a frame of 0.02 seconds multiplies it
    // by 1.05. The position above still uses the old speed.
    particle.speedY *= 1 + SPEED_Y_ACCEL * Assets::gfxScale * seconds;
    particle.scale *= 1 - PARTICLE_SCALE_DEC * seconds;
    particle.currentTime += seconds;
}

} // namespace quorvane
