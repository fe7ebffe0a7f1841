#pragma once

namespace quorvane {

/// How the catcher's container slides along the ground: held arrows ease its speed towards a limit, friction slows it,
/// and it rebounds weakly from the sides. Easing and friction act 60 times a second on any display, while the position
/// follows every frame. Pixels and seconds; positive is to the right.
class ContainerMotion {
public:
    /// At rest in the middle of the area.
    ContainerMotion(double containerWidth, double areaWidth);

    /// The container's middle.
    double x() const { return _x; }
    double speed() const { return _speed; }

    void setHeldArrows(bool left, bool right);
    void advance(double seconds);

private:
    void goLeft() { updateSpeed(-1); }
    void goRight() { updateSpeed(1); }
    void updateSpeed(int direction);
    void slide(double seconds);

    double _minX;
    double _maxX;
    double _speedLimit;
    double _x;
    double _speed = 0;
    double _secondsLeftInStep = 0;
    bool _leftHeld = false;
    bool _rightHeld = false;
};

} // namespace quorvane
