/*
 * Moves each particle by small time steps, with gravity building up its downward speed and age
 * shrinking it; a subclass supplies the texture and the starting values.
 */
#include "minigame/games/catcher/FallingParticles.h"

#include "core/Assets.h"

namespace quorvane {
namespace {

constexpr double PARTICLES_PER_SECOND = 120;
constexpr int INITIAL_CAPACITY = 32;
constexpr int MAX_CAPACITY = 64;
constexpr double GRAVITY = 1560;

} // namespace

FallingParticles::FallingParticles(engine::Texture texture)
    : ParticleSystem(std::move(texture), PARTICLES_PER_SECOND, INITIAL_CAPACITY, MAX_CAPACITY) {}

void FallingParticles::advanceParticle(engine::Particle& particle, double seconds) {
    particle.x += particle.speedX * seconds;
    particle.y += particle.speedY * seconds;
    // Shrinks in a straight line with age: at half of totalTime the particle has half its
    // topScale. The division needs a totalTime above zero.
    particle.scale = particle.topScale * (1 - particle.currentTime / particle.totalTime);
    particle.speedY += GRAVITY * Assets::gfxScale * seconds;
    particle.currentTime += seconds;
}

} // namespace quorvane
