/*
 * Simulates particles in fixed steps and draws them from a pool whose first _liveCount slots hold
 * the living ones. A step ages those, drops the expired, then emits what the rate demands while
 * emission time is left. Slots behind the living part are reused before the pool grows.
 */
#include "engine/particles/ParticleSystem.h"

#include <cmath>

namespace engine {

ParticleSystem::ParticleSystem(Texture texture, double rate, int initialCapacity, int maxCapacity)
    : emissionRate(rate), _texture(std::move(texture)), _maxCapacity(static_cast<std::size_t>(maxCapacity)) {
    if (!_texture)
        throw std::invalid_argument("A particle system needs a texture");
    _pool.reserve(static_cast<std::size_t>(initialCapacity));
    setTouchable(false);
    onEnterFrame([this](double seconds) {
        // A frame of 0.05 s gives three steps.
        for (int due = _steps.advance(seconds); due > 0; --due)
            step(FixedSteps::STEP_SECONDS);
    });
}

void ParticleSystem::step(double seconds) {
    // The index stays put after a swap, as the last living particle has moved into this slot and
    // still needs its turn.
    for (std::size_t i = 0; i < _liveCount;) {
        if (_pool[i].currentTime < _pool[i].totalTime)
            advanceParticle(_pool[i++], seconds);
        else
            std::swap(_pool[i], _pool[--_liveCount]);
    }

    const double emitting = std::min(seconds, _emissionSecondsLeft);
    if (emitting <= 0 || emissionRate <= 0)
        return;
    _emissionSecondsLeft -= emitting;
    // At 90 a second a step of 1/60 s owes 1.5: two particles are made, 16.7 and 5.6 ms old, and
    // -0.5 is carried over, so the next step makes one.
    for (_owedParticles += emitting * emissionRate; _owedParticles > 0; --_owedParticles) {
        // The debt shrinks even when the pool is full, so no burst follows once there is room.
        if (_liveCount == _maxCapacity)
            continue;
        if (_liveCount == _pool.size())
            _pool.emplace_back();
        // A reused slot still holds its former particle's values when initParticle gets it.
        Particle& particle = _pool[_liveCount++];
        initParticle(particle);
        // It was due some way into this step.
        advanceParticle(particle, std::min(_owedParticles / emissionRate, seconds));
    }
}

void ParticleSystem::draw(Painter& painter, const DrawState& state) {
    const Rect source{0, 0, _texture.width(), _texture.height()};
    // Centred on the origin, so a particle turns and scales about its own middle.
    const Rect area{-source.width / 2, -source.height / 2, source.width, source.height};
    DrawState own = state;
    for (std::size_t i = 0; i < _liveCount; ++i) {
        const Particle& particle = _pool[i];
        const double cosine = std::cos(particle.rotation) * particle.scale;
        const double sine = std::sin(particle.rotation) * particle.scale;
        own.transform = state.transform * Matrix{cosine, sine, -sine, cosine, particle.x, particle.y};
        own.alpha = state.alpha * std::clamp(particle.alpha, 0.0, 1.0);
        painter.draw(own, _texture, source, area, particle.color);
    }
}

} // namespace engine
