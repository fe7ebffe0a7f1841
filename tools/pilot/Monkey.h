#pragma once

#include "engine/runtime/Random.h"
#include "tools/pilot/Hand.h"

namespace pilot {

/// A player without a plan. It has a source of chance of its own, so it takes no numbers away from the game.
class Monkey {
public:
    Monkey(engine::Stage& stage, std::uint64_t seed) : _stage(stage), _hand(stage), _random(~seed) {}

    /// One random tap, drag, key, piece of typing or wait.
    void act();

private:
    engine::Point anywhere();
    engine::Point onSomething();
    void drag();
    void tapWithTwoFingers();

    template <class Items>
    const auto& pick(const Items& items) {
        return items[_random.below(static_cast<int>(std::size(items)))];
    }

    engine::Stage& _stage;
    Hand _hand;
    engine::Random _random;
};

} // namespace pilot
