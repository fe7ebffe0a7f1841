#pragma once

#include "part/avatar/AvatarPremium.h"
#include "part/dialog/BaseDialog.h"

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace quorvane {

class AvatarRenderer;

/// Shows the premium sets one at a time and sells them for coins.
class PremiumClothesDialog final : public BaseDialog {
public:
    /// The set is already paid for and the player's.
    static constexpr engine::Event<AvatarPremium> EVENT_PREMIUM_BOUGHT{"evnet-preum-bought"};

    using BaseDialog::BaseDialog;

protected:
    void draw() override;

private:
    void addPreview();
    void addPriceGroup();
    void addBuyButton();
    void browse(int step);
    void showOffer();
    void buy();
    void offerMoreCoins();

    const AvatarPremium* _set = &AvatarPremium::AV1;
    AvatarRenderer* _preview = nullptr;
    engine::Container* _stand = nullptr;
    engine::Container* _priceGroup = nullptr;
    engine::Image* _priceBadge = nullptr;
    engine::TextField* _priceText = nullptr;
    engine::DisplayObject* _buyButton = nullptr;
};

} // namespace quorvane
