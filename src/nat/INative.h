#pragma once

#include "core/Platform.h"
#include "nat/AdType.h"
#include "nat/IFFacebook.h"

namespace quorvane {

/// The one place where the game reaches the services of the device.
class INative {
public:
    using TextCallback = engine::Callback<const std::string&>;
    /// The payload is null when it is not JSON.
    using NotificationCallback = engine::Callback<const nlohmann::json&>;

    virtual ~INative() = default;

    virtual void vibrate() = 0;
    virtual void exitApp() = 0;
    virtual bool networkAvailable() const = 0;
    virtual void signInWithFacebook(engine::Callback<const ResumeCall::Result&> success, SocialFailure failure) = 0;
    /// Counts towards the prompt to rate the game.
    virtual void signalSignificantEvent() = 0;
    /// False keeps the device awake.
    virtual void sleepModeEnabled(bool enabled) = 0;
    /// Once, after the configuration, the texts and the game server's address are loaded.
    virtual void initialize() = 0;
    /// `registered` receives the device's token. Nothing is called on a device without push notifications.
    virtual void registerForPushNotifications(TextCallback registered, NotificationCallback notification,
                                              TextCallback error) = 0;
    virtual Platform getPlatform() const = 0;
    /// Opens the mail composer. An empty `to` lets the player choose the recipient.
    virtual void sendEmail(const std::string& to, const std::string& subject, const std::string& body) = 0;
    /// Only AdType::LARGE shows anything.
    virtual void showAd(std::string_view kind = AdType::BANNER) = 0;
    virtual void hideAd() = 0;
    virtual IFFacebook& getNativeFacebook() = 0;
};

} // namespace quorvane
