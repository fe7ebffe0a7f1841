#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/motion/FixedSteps.h"
#include "engine/render/Texture.h"

namespace engine {

/// One particle. Records are reused, so a field that an effect never sets keeps its earlier value.
struct Particle {
    double x = 0;
    double y = 0;
    double scale = 1;
    double rotation = 0;
    Color color = 0xFFFFFF;
    double alpha = 1;
    /// Age and lifetime in seconds.
    double currentTime = 0;
    double totalTime = 1;
    /// For the effect's own use.
    double speedX = 0;
    double speedY = 0;
    double topScale = 0;
};

/// Emits copies of one texture at a steady rate; an effect derives from it and says how they are born and move. It
/// advances while it is on the stage, in fixed steps so that it looks the same on every display, and takes no touches.
class ParticleSystem : public DisplayObject {
public:
    ParticleSystem(Texture texture, double emissionRate, int initialCapacity = 128, int maxCapacity = 8192);

    /// Emits for so many seconds; without end by default.
    void start(double seconds = 1e30) { _emissionSecondsLeft = seconds; }
    /// The particles already out live on.
    void stop() { _emissionSecondsLeft = 0; }

    Rect localBounds() const override { return {}; }

    /// Particles per second.
    double emissionRate;
    double emitterX = 0;
    double emitterY = 0;

protected:
    virtual void initParticle(Particle& particle) = 0;
    /// Must add `seconds` to the particle's currentTime.
    virtual void advanceParticle(Particle& particle, double seconds) = 0;

    void draw(Painter& painter, const DrawState& state) override;

private:
    void step(double seconds);

    Texture _texture;
    /// The live particles come first.
    std::vector<Particle> _pool;
    std::size_t _liveCount = 0;
    std::size_t _maxCapacity;
    double _emissionSecondsLeft = 0;
    double _owedParticles = 0;
    FixedSteps _steps;
};

} // namespace engine
