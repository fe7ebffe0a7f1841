#pragma once

#include "mobile/MobileNative.h"

namespace quorvane {

/// The device bridge with Android's values.
class AndroidNative final : public MobileNative {
public:
    using MobileNative::MobileNative;

    Platform getPlatform() const override { return Platform::ANDROID; }

private:
    InterstitialKey chartboostKey() const override;
};

} // namespace quorvane
