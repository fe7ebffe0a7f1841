/*
 * Fires a short burst of circles around a point: explode() places the emitter and starts it, and
 * initParticle() gives each particle a random position, size, life and velocity.
 */
#include "minigame/games/catcher/BrainShards.h"

#include "core/Assets.h"
#include "core/Key.h"
#include "engine/runtime/Runtime.h"

#include <cmath>
#include <numbers>

namespace quorvane {
namespace {

constexpr double BURST_SECONDS = 0.1;
constexpr engine::Point SCATTER{80, 60};
constexpr double MEAN_SPEED = 285;

} // namespace

BrainShards::BrainShards(const Assets& assets) : FallingParticles(assets.getTextureFromAtlas(Key::white_circle)) {}

// The position is set before the start because particles read it as they are set up. A second call
// during a burst moves the origin for the particles still to come.
void BrainShards::explode(engine::Point center) {
    emitterX = center.x;
    emitterY = center.y;
    start(BURST_SECONDS);
}

void BrainShards::initParticle(engine::Particle& particle) {
    engine::Random& random = engine::runtime().random();
    // Pooled records are used again: this puts back the colour, rotation and age of a new one.
    particle = {};
    particle.x = emitterX + random.between(-SCATTER.x, SCATTER.x) * Assets::gfxScale;
    particle.y = emitterY + random.between(-SCATTER.y, SCATTER.y) * Assets::gfxScale;
    particle.scale = particle.topScale = random.between(0.6, 1);
    particle.totalTime = random.between(0.3, 0.7);
    const double direction = random.between(0, 2 * std::numbers::pi);
    // Gives 142.5 to 427.5 pixels a second before scaling, in a direction drawn evenly from the
    // full circle.
    const double speed = MEAN_SPEED * random.between(0.5, 1.5) * Assets::gfxScale;
    particle.speedX = speed * std::cos(direction);
    particle.speedY = speed * std::sin(direction);
    particle.alpha = random.between(0.7, 1);
}

} // namespace quorvane
