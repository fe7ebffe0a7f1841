#pragma once

#include "engine/runtime/EventDispatcher.h"

namespace kits {

/// Watches the device's network interfaces.
class NetworkKit : public engine::EventDispatcher {
public:
    static constexpr engine::Event<> CHANGED{"network-changed"};

    /// False also when the interfaces cannot be listed. Loopback does not count.
    virtual bool hasActiveInterface() const = 0;
};

} // namespace kits
