/*
 * Polls the network interfaces with a delayed call that renews itself, and dispatches CHANGED only
 * when the result differs from the last one.
 */
#include "kits/desktop/DesktopNetwork.h"

#include "engine/runtime/Runtime.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace kits {
namespace {

constexpr double WATCH_INTERVAL_SECONDS = 5;

bool isAnyInterfaceActive() {
    ifaddrs* first = nullptr;
    // A failed query counts as no active interface.
    if (engine::runtime().isOffline() || ::getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> list(first, ::freeifaddrs);
    // The loopback interface is left out because it runs without any network.
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK))
            return true;
    return false;
}

} // namespace

DesktopNetwork::DesktopNetwork() : _active(isAnyInterfaceActive()) {
    watch();
}

void DesktopNetwork::watch() {
    engine::delayedCall(*this, WATCH_INTERVAL_SECONDS, [this] {
        // Renewed first, so the watch does not depend on how the handlers of CHANGED end.
        watch();
        const bool wasActive = std::exchange(_active, isAnyInterfaceActive());
        if (_active != wasActive)
            dispatch(CHANGED);
    });
}

} // namespace kits
