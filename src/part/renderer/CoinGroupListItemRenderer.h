#pragma once

#include "engine/controls/ButtonBase.h"

namespace engine {
class Quad;
}

namespace quorvane {

/// A number of bombs and its price in coins.
struct BombPack {
    int quantity;
    int price;
};

/// A row of the coins screen, as wide as the screen, that is the button for buying one pack of bombs.
class CoinGroupListItemRenderer final : public engine::ButtonBase {
public:
    explicit CoinGroupListItemRenderer(const BombPack& pack);

protected:
    void refresh() override;

private:
    engine::Quad* _background;
};

} // namespace quorvane
