#pragma once

#include "nat/ResumeCall.h"
#include "scene/Scene.h"

namespace quorvane {

class LoginMailDialog;
class SButton;

/// Makes the stored player current. A player who has logged in before passes straight through; a guest may log in by
/// e-mail or through the social network, or skip.
class LoginScene final : public Scene {
public:
    static constexpr const char* NAME = "LoginScene";
    static constexpr int ID = 14;

private:
    void initScene() override;
    void onDispose() override { _attempt.reset(); }
    void catchUpAchievements();
    void drawChoices();
    SButton& addLoginButton(const char* texture, double width, std::function<void()> action);
    void onBack();

    void signInSocially();
    void onSignedIn(const std::string& socialUserId);
    void onSignInFailed(const SocialReason& reason);

    void openMailDialog();
    void loginWithMail(const std::string& address);

    void listenForLogin();
    void onLoggedIn();
    void onMailSent();

    void skip();
    void leave();

    /// Set from the opening of a mail dialog until the back key is pressed.
    std::optional<engine::Ref<LoginMailDialog>> _mailDialog;
    std::string _socialUserId;
    /// Owns the listeners of the sign-in or login that is under way.
    engine::Scope _attempt;
};

} // namespace quorvane
