#pragma once

#include "engine/runtime/Runtime.h"
#include "kits/InterstitialKit.h"

namespace kits {

/// No advertisement network serves the desktop, so every interstitial fails.
class DesktopInterstitials final : public InterstitialKit {
public:
    void initialise(const std::string&, const std::string&) override {}
    void showInterstitial() override {
        engine::delayedCall(*this, 0, [this] { dispatch(FAILED); });
    }
};

} // namespace kits
