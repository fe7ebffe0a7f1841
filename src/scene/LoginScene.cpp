/*
 * Settles who is playing before the large assets are loaded. A guest gets three buttons, and the
 * mail and social ways both end in listenForLogin, which waits for the answer of UserProxy. The
 * social way has a step before that, the network's own sign-in, which delivers the id to log in
 * with. Listeners of both steps hang on _attempt, so resetting it ends one step or attempt before
 * the next begins. Success, skipping and an existing login all meet in leave.
 */
#include "scene/LoginScene.h"

#include "core/AchievementService.h"
#include "core/Assets.h"
#include "core/LocalKey.h"
#include "core/Settings.h"
#include "engine/runtime/Unicode.h"
#include "engine/text/TextField.h"
#include "flx/UserProxy.h"
#include "multiplayer/FacebookService.h"
#include "multiplayer/NotificationService.h"
#include "nat/INative.h"
#include "network/ModelService.h"
#include "part/BubbleButton.h"
#include "part/FHeader.h"
#include "part/MailInput.h"
#include "part/SButton.h"
#include "part/announcement/SmallInfoAnnouncement.h"
#include "part/dialog/LoginMailDialog.h"
#include "scene/LoadingScene.h"
#include "theme/QuorvaneTheme.h"

namespace quorvane {
namespace {

// Passed to game.once<LoginScene> to tell its marks apart, so the two flags must keep different
// values.
constexpr int FIRST_SKIP_FLAG = 1;
constexpr int CATCH_UP_FLAG = 2;
constexpr int LONGEST_ADOPTED_NAME = 22;
constexpr double PRESSED_SCALE = 0.96;

// Design lengths.
constexpr double PROMPT_HEIGHT = 240;
constexpr double SKIP_WIDTH = 560;
constexpr double SKIP_HEIGHT = 280;
constexpr double BOTTOM_MARGIN = 70;
constexpr double REGISTRATION_INFO_HEIGHT = 550;

} // namespace

void LoginScene::initScene() {
    // Has to come first: the achievements and the guest check below read currentUser.
    game.userProxy().init();
    game.notifs().tryRegisterToken();
    if (game.once<LoginScene>(CATCH_UP_FLAG))
        catchUpAchievements();

    if (!game.userProxy().currentUser().isGuest())
        return leave();
    drawChoices();
    setBackHandler([this] { onBack(); });
}

void LoginScene::catchUpAchievements() {
    constexpr bool SILENT = true;
    AchievementService& achievements = game.achievements();
    // Progress is only raised here: with 12 approved in the settings and 9 on record it becomes
    // 12, while 9 against 12 changes nothing.
    if (const int approved = game.settings().numApprovedQuestions;
        approved > achievements.getProgress(Key::numApprovedQuestions))
        achievements.updateProgress(Key::numApprovedQuestions, approved, SILENT);
    const auto packCount = static_cast<int>(game.userProxy().currentUser().packs.size());
    achievements.updateProgress(Key::openedPackages, packCount, SILENT);
}

void LoginScene::drawChoices() {
    add<FHeader>(Key::loginTitle, positionSetter, true);

    auto& prompt = add<engine::TextField>(stageWidth, PROMPT_HEIGHT * gfxScale, Game::text(LocalKey::LOGIN_BY),
                                          QuorvaneTheme::semibold(QuorvaneTheme::bigFontSize));
    prompt.setY(FHeader::realHeight());

    const double mailIconWidth = game.assets().getTextureFromAtlas(Key::mailIconBig).width() * scaleFromSet;
    // The icon is enlarged by 1.35 but held to 45 percent of the stage. On a stage 1000 wide, an
    // icon of 300 gives 405, and one of 400 gives 450 instead of 540.
    auto& mail = addLoginButton(Key::mailIconBig, std::min(1.35 * mailIconWidth, 0.45 * stageWidth),
                                [this] { openMailDialog(); });
    mail.setY(std::trunc(prompt.bounds().bottom()));

    auto skipButton =
        std::make_unique<BubbleButton>(SKIP_WIDTH * gfxScale, SKIP_HEIGHT * gfxScale, Game::text(LocalKey::SKIP_LOGIN));
    // The button is placed by its middle, hence the added half height. With a stage height of 1920
    // and a gfxScale of 1, skipTop is 1920 - 350 = 1570.
    const double skipTop = stageHeight - (BOTTOM_MARGIN + SKIP_HEIGHT) * gfxScale;
    skipButton->setPosition(stageWidth / 2, skipTop + skipButton->h / 2);
    addChild(std::move(skipButton)).on(TRIGGERED, *this, [this] { skip(); });

    auto& social = addLoginButton(Key::fbIconBig, 1.1 * mail.width(), [this] { signInSocially(); });
    // Centres the button between the mail button and the skip button. With the mail button ending
    // at 900, skipTop at 1570 and a height of 300, y is 2170 / 2 = 1085, which leaves 185 on
    // either side.
    social.setY(wholeHalf(mail.bounds().bottom() + skipTop - social.height()));
}

SButton& LoginScene::addLoginButton(const char* texture, double width, std::function<void()> action) {
    auto& button = add<SButton>(game.assets().getTextureFromAtlas(texture));
    button.setScaleWhenDown(PRESSED_SCALE);
    button.scaleToWidth(width);
    button.setX(wholeHalf(stageWidth - width));
    button.on(TRIGGERED, *this, std::move(action));
    return button;
}

// The first press after a mail dialog was opened is spent on that dialog, and the next one exits.
// If the dialog has already gone, get returns null and the press does nothing but clear the
// reference.
void LoginScene::onBack() {
    const auto opened = std::exchange(_mailDialog, std::nullopt);
    if (!opened)
        game.nativeInterface().exitApp();
    else if (LoginMailDialog* dialog = opened->get())
        dialog->disappear();
}

void LoginScene::signInSocially() {
    showWait();
    // Drops the listeners of an earlier attempt, which would otherwise answer along with the new
    // ones.
    _attempt.reset();
    FacebookService& social = game.fb();
    social.on(FacebookService::LOGIN_SUCCESS, _attempt, [this](const std::string& userId) { onSignedIn(userId); });
    social.on(FacebookService::LOGIN_FAIL, _attempt, [this](const SocialReason& reason) { onSignInFailed(reason); });
    social.loginFb();
}

void LoginScene::onSignedIn(const std::string& socialUserId) {
    SmallInfoAnnouncement::toast("FB data recieved");
    game.fb().resetLoginInterruptedFlag();
    if (socialUserId.empty())
        return onSignInFailed(std::nullopt);

    _socialUserId = socialUserId;
    listenForLogin();
    game.userProxy().loginWithSpecial(socialUserId);
}

void LoginScene::onSignInFailed(const SocialReason& reason) {
    _attempt.reset();
    clearWait();
    game.fb().resetLoginInterruptedFlag();
    // Cancelling is the player's own choice and needs no message. The nullopt that onSignedIn
    // passes for an empty id compares unequal to the text, so that case does show the error.
    if (reason != "cancelled")
        showError(Game::text(LocalKey::FACEBOOK_FAIL));
}

void LoginScene::openMailDialog() {
    auto& dialog = showDialog<LoginMailDialog>(stageHeight / 2, game.assets());
    _mailDialog = dialog;
    dialog.input->setText(game.settings().lastMailEntered);
    dialog.once(LoginMailDialog::EVENT_EMAIL_LOGIN, *this,
                [this](const std::string& address) { loginWithMail(address); });
}

void LoginScene::loginWithMail(const std::string& address) {
    showWait();
    // Stored before the login is tried, so that openMailDialog can offer the address again even
    // after a failure.
    game.settings().lastMailEntered = address;
    game.settings().save();
    listenForLogin();
    game.userProxy().loginWithMail(address);
}

// Call this before starting the login, so that no answer is missed. The listeners remain after a
// mail has been sent, and a later success still reaches onLoggedIn.
void LoginScene::listenForLogin() {
    _attempt.reset();
    game.on(UserProxy::EVENT_LOGIN_SUCCESS, _attempt, [this] { onLoggedIn(); });
    game.on(UserProxy::EVENT_LOGIN_EMAIL_SENT, _attempt, [this] { onMailSent(); });
    game.on(UserProxy::EVENT_LOGIN_FAIL, _attempt, [this](const std::string& message) {
        clearWait();
        showError(message.empty() ? "" : "Login Failure: " + message);
    });
}

void LoginScene::onLoggedIn() {
    BrainUser& user = game.userProxy().currentUser();
    if (!_socialUserId.empty())
        game.modelService().postPlayerFacebook(user.id, _socialUserId);

    const auto& profile = game.fb().fbUserObject();
    // A name of 22 characters is adopted and one of 23 is not; the player then keeps the present
    // name. The limit applies to unicode::length, not to the bytes of the string.
    if (profile && !profile->username.empty() && engine::unicode::length(profile->username) <= LONGEST_ADOPTED_NAME)
        user.name = engine::unicode::toUpper(profile->username);

    clearWait();
    leave();
}

void LoginScene::onMailSent() {
    clearWait();
    auto info = std::make_unique<TextDialog>(Game::text(LocalKey::LOGIN_EMAIL_CONFIRMATION_SENT_INFO), game.assets());
    info->place(stageWidth, stageHeight / 2, std::trunc(0.22 * stageHeight));
    BaseDialog::appear(std::move(info), *this);
}

// The first skip shows the registration text and leaves when that dialog completes; later skips
// leave at once.
void LoginScene::skip() {
    if (!game.once<LoginScene>(FIRST_SKIP_FLAG))
        return leave();
    showDialog<TextDialog>(REGISTRATION_INFO_HEIGHT * gfxScale, Game::text(LocalKey::REGISTRATION_INFO), game.assets())
        .on(COMPLETE, *this, [this] { leave(); });
}

void LoginScene::leave() {
    game.skipNextTransition();
    game.showScreen(LoadingScene::NAME);
}

} // namespace quorvane
