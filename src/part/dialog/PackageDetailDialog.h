#pragma once

#include "db/vo/PackVO.h"
#include "part/dialog/BaseDialog.h"

namespace quorvane {

/// The shop's page about one pack, with an unlock button while the pack can be bought. It checks that the player can
/// pay and leaves the purchase to the shop.
class PackageDetailDialog final : public BaseDialog {
public:
    static constexpr engine::Event<PackPtr> EVENT_BUY{"event-buy"};
    static constexpr engine::Event<> EVENT_CANCEL{"event-cancel"};

    PackageDetailDialog(PackPtr pack, Assets& assetService) : BaseDialog(assetService), _pack(std::move(pack)) {}

    /// The height that the dialog needs for this pack.
    static double heightFor(const PackVO& pack);

protected:
    void draw() override;
    void close() override;

private:
    void drawPack();
    void drawUnlockButton();
    void unlock();

    PackPtr _pack;
};

} // namespace quorvane
