#pragma once

#include "engine/http/Client.h"
#include "kits/Kits.h"
#include "mobile/FFacebookApi.h"
#include "nat/INative.h"

namespace quorvane {

struct OwnAd;

/// The device bridge as far as the mobile platforms have it in common, built on the device's kits.
class MobileNative : public INative, public engine::Owner {
public:
    /// The kits must outlive the bridge.
    explicit MobileNative(kits::Kits& kits) : _kits(kits), _facebook(*kits.social) {}

    void vibrate() override {}
    void exitApp() override;
    bool networkAvailable() const override;
    void signInWithFacebook(engine::Callback<const ResumeCall::Result&> success, SocialFailure failure) override;
    void signalSignificantEvent() override;
    void sleepModeEnabled(bool enabled) override;
    void initialize() override;
    void registerForPushNotifications(TextCallback registered, NotificationCallback notification,
                                      TextCallback error) override;
    void sendEmail(const std::string& to, const std::string& subject, const std::string& body) override;
    void showAd(std::string_view kind = AdType::BANNER) override;
    void hideAd() override {}
    IFFacebook& getNativeFacebook() override { return _facebook; }

protected:
    /// The game's credentials at the advertisement network.
    struct InterstitialKey {
        std::string id;
        std::string secret;
    };

    virtual InterstitialKey chartboostKey() const = 0;

private:
    void initRate();
    void checkConnectivity();
    /// Shows a kit's complaint a few seconds later, on the screen that is active then.
    void showText(const std::string& message);
    void showOwnAd(const std::vector<OwnAd>& ads);

    kits::Kits& _kits;
    FFacebookApi _facebook;
    engine::http::Client _probeClient;
    engine::http::Call _monitor;
    bool _connected = true;
    bool _msgInited = false;
    bool _interstitialsInited = false;
};

} // namespace quorvane
