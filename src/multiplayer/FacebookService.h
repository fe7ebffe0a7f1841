#pragma once

#include "nat/IFFacebook.h"

namespace quorvane {

class Game;
struct QuestionVO;

/// The social network as the screens use it: login, sharing, friends and invitations. A flag that survives a restart
/// marks a login as under way, until whoever hears its outcome resets it.
class FacebookService : public engine::EventDispatcher {
public:
    /// Carries the social user id.
    static constexpr engine::Event<std::string> LOGIN_SUCCESS{"fb_login_success"};
    static constexpr engine::Event<SocialReason> LOGIN_FAIL{"fb_loginfailure"};

    using Done = IFFacebook::Done;
    using FriendsLoaded = IFFacebook::FriendsLoaded;

    explicit FacebookService(Game& game) : _game(game) {}

    bool wasLoginInterrupted() const;
    void resetLoginInterruptedFlag();
    /// The profile of the last successful login of this run.
    const std::optional<kits::SocialProfile>& fbUserObject() const { return _fbUserObject; }

    /// Answers with LOGIN_SUCCESS or LOGIN_FAIL, possibly before it returns.
    void loginFb();

    /// Takes the title and the description of the achievement's tier.
    void shareAchievement(const std::string& name, const std::string& description, Done success, SocialFailure failure);
    void shareQuestion(const QuestionVO& question, Done success, SocialFailure failure);
    void appRequest(const FacebookFriend& invited, Done success, SocialFailure failure);
    void getAllFriends(FriendsLoaded success, SocialFailure failure);
    /// The friends who play. On a device this list is always empty.
    void getQuorvaneFriends(FriendsLoaded success, SocialFailure failure);

private:
    void onSignedIn(const ResumeCall::Result& session);
    bool isWeb() const;
    void answerWebFriends(FriendsLoaded success);
    IFFacebook& bridge();

    Game& _game;
    std::optional<kits::SocialProfile> _fbUserObject;
};

} // namespace quorvane
