#pragma once

#include "engine/runtime/Random.h"
#include "minigame/games/crossroad/RoadField.h"

#include <optional>

namespace quorvane {

/// The cars of the cross-road game and the coin that rides between them. Each lane is a ring of cars: the one that
/// leaves the screen queues up again at the back, after a gap that widens as the game goes on.
class Traffic {
public:
    static constexpr int NUM_LANES = 4;
    static constexpr int NUM_CARS = 7;

    struct Lane {
        int row = 0;
        /// -1 to the left, 1 to the right.
        int direction = 0;
        /// The x of each car's front bumper.
        std::array<double, NUM_CARS> cars{};
        int lastEnqueued = 0;
    };

    /// `carAspect` is a car's height over its width.
    Traffic(const RoadField& field, double carAspect, engine::Point coinSize, engine::Random& random);

    const std::array<Lane, NUM_LANES>& lanes() const { return _lanes; }
    engine::Point carSize() const { return _carSize; }
    /// The coin on offer, which may still be beyond the right edge.
    const std::optional<engine::Rect>& coin() const { return _coin; }
    /// Counts every coin put on offer so far, taken, gone or still riding.
    int coinsOffered() const { return _coinsOffered; }

    /// `time` is the game's clock in seconds.
    void recycle(double time);
    /// Moves the coin on. True when the brain takes it, which happens once a game at most.
    bool carryCoin(double seconds, const engine::Rect& brain);
    void drive(double seconds);
    bool hits(const engine::Rect& brain) const;

private:
    void enqueueCar(Lane& lane, double time);
    engine::Rect hitBox(const Lane& lane, double frontX) const;

    RoadField _field;
    engine::Point _carSize;
    engine::Point _coinSize;
    engine::Random& _random;
    std::array<Lane, NUM_LANES> _lanes{{{0, -1}, {1, 1}, {3, -1}, {4, 1}}};
    std::optional<engine::Rect> _coin;
    int _coinsOffered = 0;
    bool _isCoinTaken = false;
};

} // namespace quorvane
