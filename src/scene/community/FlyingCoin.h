#pragma once

#include "engine/display/Container.h"

namespace quorvane {

/// A corrector's pay: a coin that flies from the middle of the screen into a counter under the header. It is credited
/// when it lands, or when the screen is left before that.
class FlyingCoin final : public engine::Container {
public:
    static constexpr int REWARD_COINS = 1;

    FlyingCoin();

protected:
    void onDispose() override { credit(); }

private:
    void credit();

    bool _credited = false;
};

} // namespace quorvane
