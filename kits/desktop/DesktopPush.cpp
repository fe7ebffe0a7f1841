/*
 * Reports the link's token as the registration and then polls the server, dispatching each text it
 * returns as a notification.
 */
#include "kits/desktop/DesktopPush.h"

#include "engine/runtime/Runtime.h"

namespace kits {

void DesktopPush::registerDevice(const std::string&) {
    engine::delayedCall(*this, 0, [this, token = _link.token()] { dispatch(REGISTERED, token); });
    // A second registration is reported again but does not start a second chain of polls.
    if (!std::exchange(_polling, true))
        pollLater();
}

void DesktopPush::pollLater() {
    engine::delayedCall(*this, POLL_INTERVAL_SECONDS, [this] {
        _link.send("POST", "/poll", {}, {*this, [this](const ServerReply& reply) { onPolled(reply); }});
    });
}

void DesktopPush::onPolled(const ServerReply& reply) {
    // Timed from the answer, so a slow server does not gather polls.
    pollLater();
    for (const auto& data : member<nlohmann::json::array_t>(reply.body, "notifications"))
        if (data.is_string())
            dispatch(NOTIFICATION, data.get<std::string>());
}

} // namespace kits
