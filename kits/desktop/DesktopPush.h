#pragma once

#include "kits/PushKit.h"
#include "kits/desktop/ServerLink.h"

namespace kits {

/// Push notifications by polling the companion server. The device's token is its installation token, so it is known
/// at once and never changes.
class DesktopPush final : public PushKit {
public:
    static constexpr double POLL_INTERVAL_SECONDS = 5;

    explicit DesktopPush(const std::string& serverAddress) : _link(serverAddress + "/push", Service::Push) {}

    void initialise() override {}
    bool isSupported() const override { return true; }
    void registerDevice(const std::string& senderId) override;

private:
    void pollLater();
    void onPolled(const ServerReply& reply);

    ServerLink _link;
    bool _polling = false;
};

} // namespace kits
