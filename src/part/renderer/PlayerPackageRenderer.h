#pragma once

#include "part/renderer/PlayerPackageRenderPart.h"

namespace quorvane {

/// Two packs side by side; the last row of a list may lack the second.
struct PackRow {
    PackPtr pack1;
    PackPtr pack2;
};

/// A row of the pack choice, as wide as the screen, with a tile on either side of its middle.
class PlayerPackageRenderer final : public engine::Panel {
public:
    PlayerPackageRenderer(const PackRow& row, const PlayerPackageRenderPart::ImageFactory& imageFactoryFunction);
};

} // namespace quorvane
