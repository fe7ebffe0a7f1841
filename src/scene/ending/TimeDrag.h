#pragma once

namespace quorvane {

/// Turns one finger's movement into the speed at which the result cards play: to the left is forwards and faster, to
/// the right backwards. Positions are shares of the stage width, and times are seconds.
class TimeDrag {
public:
    void begin(double x, double time);
    /// Returns the time scale that the finger now asks for.
    double move(double previousX, double x);
    /// Returns whether the touch was a tap: short, and not a flick to the left.
    bool end(double x, double time);
    /// The finger is gone without a release.
    void cancel() { _lastSpeed = 0; }

    /// From now on the show can only be slowed down, not turned round.
    void blockReverse() { _blockBackTimeScale = true; }

private:
    double _lastTouchStartX = 0;
    double _lastTouchStartTime = 0;
    double _lastSpeed = 0;
    bool _blockBackTimeScale = false;
};

} // namespace quorvane
