#pragma once

#include "part/dialog/YesNoDialog.h"

namespace quorvane {

/// Tells that a price is out of reach and offers the way to the coins screen. It leaves the back key to what lies
/// beneath it, and a tap on the veil closes it without an event.
class NotEnoughMoneyDialog final : public YesNoDialog {
public:
    static constexpr engine::Event<> EVENT_CONFIRM{"event_confirm"};
    static constexpr engine::Event<> EVENT_CANCEL{"event_cancel"};

    explicit NotEnoughMoneyDialog(Assets& assetService);

    /// Shows one over a screen. Confirming it opens the coins screen, whose way back leads to `previousScreen`.
    static void offerCoins(engine::Container& screen, const std::string& previousScreen);

protected:
    void draw() override;
    void btnBackHandler() override;
    void btnOkHandler() override;
};

} // namespace quorvane
