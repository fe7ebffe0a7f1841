#pragma once

#include "engine/runtime/EventDispatcher.h"

#include <string>

namespace kits {

/// Brings notifications from the game server to this device.
class PushKit : public engine::EventDispatcher {
public:
    /// Carries the token by which the game server can address this device.
    static constexpr engine::Event<std::string> REGISTERED{"push-registered"};
    /// Carries the notification's data text.
    static constexpr engine::Event<std::string> NOTIFICATION{"push-notification"};
    static constexpr engine::Event<std::string> FAILED{"push-failed"};

    virtual void initialise() = 0;
    virtual bool isSupported() const = 0;
    /// Answers with REGISTERED or FAILED.
    virtual void registerDevice(const std::string& senderId) = 0;
};

} // namespace kits
