/*
 * Throws a short burst of drops from a stretch of the water's surface. A call to splash sets the
 * stretch and starts the emitter, and each new drop then picks its place, size, life and speed at
 * random.
 */
#include "minigame/games/catcher/WaterSplash.h"

#include "core/Assets.h"
#include "core/Key.h"
#include "engine/runtime/Runtime.h"

namespace quorvane {
namespace {

constexpr double SPLASH_SECONDS = 0.2;

} // namespace

WaterSplash::WaterSplash(double surfaceY, const Assets& assets)
    : FallingParticles(assets.getTextureFromAtlas(Key::catcher_splash_part)) {
    emitterY = surfaceY;
}

void WaterSplash::splash(double left, double right) {
    emitterX = left;
    _streamWidth = right - left;
    start(SPLASH_SECONDS);
}

void WaterSplash::initParticle(engine::Particle& particle) {
    engine::Random& random = engine::runtime().random();
    const double across = random.next();
    particle = {.x = emitterX + across * _streamWidth, .y = emitterY};
    particle.scale = particle.topScale = random.between(0.1, 0.9);
    particle.totalTime = random.between(1, 1.4);
    // The last factor runs from -1 at the left end to 1 at the right, so drops fan outwards and
    // one from the middle gets only the container's speed.
    particle.speedX = random.between(45, 70) * Assets::gfxScale * (2 * across - 1) + speedX;
    particle.speedY = -random.between(500, 550) * Assets::gfxScale;
}

void WaterSplash::advanceParticle(engine::Particle& particle, double seconds) {
    FallingParticles::advanceParticle(particle, seconds);
    // Slows the sideways drift: a step of 0.1 seconds leaves 90% of it.
    particle.speedX *= 1 - seconds;
}

} // namespace quorvane
