/*
 * Reads Android's pair of interstitial key values from the game configuration at each call.
 */
#include "android/nat/AndroidNative.h"

#include "core/Game.h"

namespace quorvane {

AndroidNative::InterstitialKey AndroidNative::chartboostKey() const {
    return {Game::cfg("chartboostIDAndroid"), Game::cfg("chartboostSecretAndroid")};
}

} // namespace quorvane
