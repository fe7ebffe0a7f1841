#pragma once

#include "engine/render/Geometry.h"

namespace quorvane {

/// What has become of something that falls towards the catcher's container.
enum class Landing { Falling, Caught, Shattered, Missed };

/// The flight of one thrown brain, in pixels and seconds.
struct BrainFlight {
    engine::Point center;
    engine::Point size;
    double speedX = 0;
    double speedY = 0;
    double gravity = 0;
    /// Its one chance of being caught has passed.
    bool firedPick = false;

    engine::Rect box() const { return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}; }

    void update(double seconds);
    void bounceBetween(double leftWall, double rightWall);
    /// For every frame in which the brain reaches below the top of the mouth. Only the first can end in a catch.
    Landing land(const engine::Rect& mouth, double groundY);
};

/// A coin never shatters, and can be caught for as long as its top is within the mouth.
Landing landCoin(const engine::Rect& coin, const engine::Rect& mouth);

} // namespace quorvane
