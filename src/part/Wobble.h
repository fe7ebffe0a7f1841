#pragma once

#include "engine/render/Geometry.h"
#include "engine/runtime/Random.h"

#include <array>

namespace quorvane {

/// The idle motion of a bubble: three sine waves that drift apart, with amplitudes that wander along a random profile.
class Wobble {
public:
    /// Offsets from the resting state.
    struct Pose {
        engine::Point shift;
        double rotation;
        engine::Point stretch;
    };

    explicit Wobble(engine::Random& random);

    Pose advance(double seconds);

private:
    double amplitudeAt(double position) const;

    double _col;
    double _col2;
    double _col3;
    double _col2Mul;
    double _col3Mul;
    double _iter1 = 0;
    double _iter2 = 3;
    std::array<double, 16> _amps{};
};

} // namespace quorvane
