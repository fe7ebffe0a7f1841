#pragma once

#include "db/vo/PackVO.h"
#include "engine/display/Container.h"

namespace engine {
class TextField;
struct TextFormat;
} // namespace engine

namespace quorvane {

class ShopScene;

/// A row of the pack shop. An owned pack shows a tick and how the player fares in it; any other shows its price and
/// its size.
class ShopPackageRenderer final : public engine::Panel {
public:
    ShopPackageRenderer(PackPtr pack, ShopScene& shop);

    /// Shows the rate that the shop knows by now; does nothing for a pack that is not owned.
    void refreshSuccessRate();

private:
    void addBadge(const engine::Rect& place);
    engine::TextField& addText(const engine::Rect& place, std::string text, const engine::TextFormat& format);

    PackPtr _pack;
    const ShopScene& _shop;
    const bool _owned;
    engine::TextField* _footnote = nullptr;
};

} // namespace quorvane
