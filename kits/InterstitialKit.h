#pragma once

#include "engine/runtime/EventDispatcher.h"

#include <string>

namespace kits {

/// Shows the full-screen advertisements of an advertisement network.
class InterstitialKit : public engine::EventDispatcher {
public:
    /// The advertisement that was asked for cannot be shown.
    static constexpr engine::Event<> FAILED{"interstitial-failed"};

    virtual void initialise(const std::string& appId, const std::string& signature) = 0;
    virtual void showInterstitial() = 0;
};

} // namespace kits
