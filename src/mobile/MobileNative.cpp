/*
 * Forwards the game's device requests to the kits and holds the little state that they need
 * between calls. initialize() comes first: it sets up rating prompts and push, then starts the
 * connectivity probe that networkAvailable() relies on. Mail and interstitials are set up at their
 * first use instead, each behind a flag. When an interstitial fails, the game server's list of own
 * advertisements is fetched and one of them is shown in its place. Problems with push messages go
 * through showText(), which puts them on the active scene.
 */
#include "mobile/MobileNative.h"

#include "core/ConfigProxy.h"
#include "core/LocalKey.h"
#include "core/Settings.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "mobile/OwnAdChoice.h"
#include "mobile/OwnAdDisplay.h"
#include "network/ModelService.h"
#include "network/URLProxy.h"
#include "part/dialog/RatingDialog.h"
#include "scene/Scene.h"

#include <nlohmann/json.hpp>

namespace quorvane {
namespace {

constexpr int EVENTS_UNTIL_RATING_PROMPT = 5;
constexpr double ERROR_DISPLAY_DELAY_SECONDS = 4;
/// The game server's cheapest answer.
constexpr const char* DEFAULT_PROBE_PATH = "/submittedQuestions/state/";

} // namespace

void MobileNative::exitApp() {
    engine::runtime().requestExit();
}

// The flag is inverted on its way to the device: true lets the screen sleep, false keeps it awake.
void MobileNative::sleepModeEnabled(bool enabled) {
    engine::runtime().device().setKeepAwake(!enabled);
}

void MobileNative::initialize() {
    initRate();
    _kits.push->initialise();
    // The listener below reports only later changes, so the state at launch needs a probe of its
    // own.
    checkConnectivity();
    _kits.network->on(kits::NetworkKit::CHANGED, *this, [this] { checkConnectivity(); });
}

// Without rating support the kit is left uninitialised, which is why signalSignificantEvent()
// repeats the same check before it touches the kit.
void MobileNative::initRate() {
    kits::RatingKit& rating = *_kits.rating;
    if (!rating.isSupported())
        return;
    rating.initialise({.eventsUntilPrompt = EVENTS_UNTIL_RATING_PROMPT,
                       .daysUntilPrompt = -1,
                       .storeIdAndroid = Game::cfg("storeIdAndroid"),
                       .storeIdIOS = Game::cfg("storeIdIOS"),
                       .storeAddress = Game::getInstance().config().find("storeURL"),
                       .prompt = {.title = Game::text(LocalKey::RATE_TITLE),
                                  .message = Game::text(LocalKey::RATE_MESSAGE),
                                  .rateLabel = Game::text(LocalKey::RATE_YES),
                                  .declineLabel = Game::text(LocalKey::RATE_NO),
                                  .remindLabel = Game::text(LocalKey::RATE_REMIND_ME_LATER)}});
    // The listener is in place before applicationLaunched() below, so a prompt that falls due with
    // this launch still finds its dialog. The player's answer goes back to the kit.
    rating.on(kits::RatingKit::PROMPT_DUE, *this, [this](const kits::RatingPrompt& prompt) {
        RatingDialog::show(prompt).on(RatingDialog::EVENT_ANSWERED, *this,
                                      [this](kits::RatingAnswer answer) { _kits.rating->answer(answer); });
    });
    rating.applicationLaunched();
}

void MobileNative::signalSignificantEvent() {
    if (_kits.rating->isSupported())
        _kits.rating->significantEvent();
}

// Only status 200 counts as connected; another status or a failed request counts as offline. Until
// the new probe ends, `_connected` keeps the result of the previous one.
void MobileNative::checkConnectivity() {
    const std::string url =
        Game::getInstance().config().find("connectivityProbeURL").value_or(URLProxy::BASE_URL + DEFAULT_PROBE_PATH);
    _monitor.close(); // Its answer would be about a network that is gone.
    _monitor = _probeClient.send(
        {.url = url, .statusOnly = true},
        {*this, [this](const engine::http::Response& response) { _connected = response.status == 200; }},
        {*this, [this] { _connected = false; }});
}

// Either sign is enough. As `_connected` starts out true, the answer is also true before the first
// probe has ended.
bool MobileNative::networkAvailable() const {
    return _kits.network->hasActiveInterface() || _connected;
}

void MobileNative::registerForPushNotifications(TextCallback registered, NotificationCallback notification,
                                                TextCallback error) {
    kits::PushKit& push = *_kits.push;
    if (!push.isSupported())
        return;
    // All three listeners are attached before registerDevice(), so an outcome that arrives at once
    // is not lost.
    push.on(kits::PushKit::REGISTERED, *this, registered);
    push.on(kits::PushKit::FAILED, *this, error);
    push.on(kits::PushKit::NOTIFICATION, *this, [this, notification](const std::string& data) {
        // Stays a null JSON value when the text cannot be parsed. `notification` runs in that case
        // too, so it has to cope with null.
        nlohmann::json payload;
        try {
            payload = nlohmann::json::parse(data);
        } catch (const nlohmann::json::exception& failure) {
            showText(failure.what());
        }
        notification(payload);
    });
    // A registration that throws is shown to the player and also passed to `error`, the same
    // callback that the kit's FAILED event uses.
    try {
        push.registerDevice(Game::cfg("gcmSenderID"));
    } catch (const std::exception& failure) {
        showText(failure.what());
        error(failure.what());
    }
}

void MobileNative::showText(const std::string& message) {
    // The lambda holds its own copy of the message, because the caller's string may be gone when
    // the delay ends.
    engine::delayedCall(*this, ERROR_DISPLAY_DELAY_SECONDS,
                        [message] { Game::getInstance().activeScene()->showError(">" + message); });
}

void MobileNative::sendEmail(const std::string& to, const std::string& subject, const std::string& body) {
    // exchange() returns the old flag, so the kit is initialised on the first call only. On a
    // device that cannot send mail the call ends without any message.
    if (!std::exchange(_msgInited, true))
        _kits.mail->initialise();
    if (_kits.mail->canSendMail())
        _kits.mail->compose(to, subject, body);
}

// Only large advertisements exist here; any other kind, including the default banner, does
// nothing.
void MobileNative::showAd(std::string_view kind) {
    if (kind != AdType::LARGE)
        return;
    if (!_interstitialsInited) {
        const InterstitialKey key = chartboostKey();
        _kits.interstitials->initialise(key.id, key.secret);
        // Attached once, together with the initialisation. If it were attached on each call, one
        // failure would fetch and show several own advertisements.
        _kits.interstitials->on(kits::InterstitialKit::FAILED, *this, [this] {
            Game::getInstance().modelService().getAd(
                {*this, [this](const std::vector<OwnAd>& ads) { showOwnAd(ads); }});
        });
        _interstitialsInited = true;
    }
    _kits.interstitials->showInterstitial();
}

void MobileNative::showOwnAd(const std::vector<OwnAd>& ads) {
    // The draw counts the view in the settings' own list straight away, before the picture has
    // been loaded.
    const auto ad = chooseOwnAd(ads, Game::getInstance().settings().adsShown, engine::runtime().random());
    if (!ad)
        return;
    engine::stage().nativeLayer().add<OwnAdDisplay>(ad->url, getPlatform() == Platform::IOS ? ad->redirect_iOS
                                                                                            : ad->redirect_android);
    _kits.backend->logEvent("ownAd", {{"id", ad->id}});
}

void MobileNative::signInWithFacebook(engine::Callback<const ResumeCall::Result&> success, SocialFailure failure) {
    _facebook.signInWithFacebook(ResumeCall(std::move(success), std::move(failure)));
}

} // namespace quorvane
