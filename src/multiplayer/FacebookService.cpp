#include "multiplayer/FacebookService.h"

#include "core/Game.h"
#include "core/LocalKey.h"
#include "db/IQuorvaneDatabase.h"
#include "engine/runtime/NamedStore.h"
#include "engine/runtime/Runtime.h"
#include "nat/INative.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>

namespace quorvane {
namespace {

constexpr const char* FLAG_STORE = "fbstorage";
constexpr const char* FLAG_KEY = "fbL";
constexpr double WEB_FRIENDS_DELAY_SECONDS = 1;

void setLoginUnderWay(bool underWay) {
    engine::NamedStore(FLAG_STORE).write({{FLAG_KEY, underWay}});
}

/// The answers as lines A to D, the correct one at any of them.
std::string listAnswers(const QuestionVO& question) {
    // Each row lists answer indices for lines A to D, and index 0 is the correct answer. The four
    // rows put it at D, C, B and A in turn; the first, {1, 2, 3, 0}, prints answer2, answer3,
    // answer4 and then the correct one.
    constexpr std::array<std::array<int, 4>, 4> ORDERS{{{1, 2, 3, 0}, {1, 2, 0, 3}, {1, 0, 3, 2}, {0, 2, 3, 1}}};
    const std::array answers{question.correctAnswer.value_or(""), question.answer2.value_or(""),
                             question.answer3.value_or(""), question.answer4.value_or("")};
    const auto [a, b, c, d] = ORDERS[engine::runtime().random().below(ORDERS.size())];
    return fmt::format("A: {}\nB: {}\nC: {}\nD: {}", answers[a], answers[b], answers[c], answers[d]);
}

} // namespace

bool FacebookService::wasLoginInterrupted() const {
    // A null or other non-boolean value compares unequal to true, whereas converting it to bool
    // would throw.
    return engine::NamedStore(FLAG_STORE).read()[FLAG_KEY] == true;
}

void FacebookService::resetLoginInterruptedFlag() {
    setLoginUnderWay(false);
}

void FacebookService::loginFb() {
    // Must come before the sign-in starts, so that the mark is already stored if the app ends
    // while the player is away signing in.
    setLoginUnderWay(true);
    try {
        // The web has no sign-in step: the configured id is reported at once, and fbUserObject()
        // stays empty.
        if (isWeb())
            return dispatch(LOGIN_SUCCESS, Game::cfg("webUserId"));
        _game.nativeInterface().signInWithFacebook(
            {*this, [this](const ResumeCall::Result& session) { onSignedIn(session); }},
            {*this, [this](const SocialReason& reason) { dispatch(LOGIN_FAIL, reason); }});
    } catch (const std::exception& error) {
        dispatch(LOGIN_FAIL, error.what());
    }
}

void FacebookService::onSignedIn(const ResumeCall::Result& session) {
    // A session without an access token counts as a failed login, and the profile of an earlier
    // login is kept.
    if (!session || !session->accessToken)
        return dispatch(LOGIN_FAIL, "Invalid result recieved");
    // Stored before the event, so that listeners can already read the new profile.
    _fbUserObject = session->data;
    dispatch(LOGIN_SUCCESS, session->userId);
}

void FacebookService::shareAchievement(const std::string& name, const std::string& description, Done success,
                                       SocialFailure failure) {
    const FacebookPost post{.link = Game::cfg("productSiteURL") + "/files/icon170x170.png",
                            .description = name + ": " + description,
                            .caption = Game::text(LocalKey::NEW_ACHIEVEMENT_FB_CAPTION),
                            .message = Game::text(LocalKey::NEW_ACHIEVEMENT_FB_MESSAGE)};
    bridge().share(post, std::move(success), std::move(failure));
}

void FacebookService::shareQuestion(const QuestionVO& question, Done success, SocialFailure failure) {
    // Looking up the pack key and building the post are inside the try as well, so an exception
    // from them reaches the caller through `failure`.
    try {
        const std::string icon = "/files/pack/packIcon" + _game.db().getPackKey(question.pack1Id) + ".png";
        const FacebookPost post{.title = question.text.value_or(""),
                                .link = Game::cfg("productSiteURL") + icon,
                                .description = listAnswers(question)};
        // `failure` is copied here while `success` is moved, because the handler below still needs
        // it if this call throws.
        bridge().shareOpenGraph(post, std::move(success), failure);
    } catch (const std::exception& error) {
        failure(error.what());
    }
}

void FacebookService::appRequest(const FacebookFriend& invited, Done success, SocialFailure failure) {
    bridge().appRequest(invited.id, std::move(success), std::move(failure));
}

void FacebookService::getAllFriends(FriendsLoaded success, SocialFailure failure) {
    if (isWeb())
        answerWebFriends(std::move(success));
    else
        bridge().getAllFriends(std::move(success), std::move(failure));
}

void FacebookService::getQuorvaneFriends(FriendsLoaded success, SocialFailure failure) {
    if (isWeb())
        answerWebFriends(std::move(success));
    else
        bridge().getFriendsPlayers(std::move(success), std::move(failure));
}

void FacebookService::answerWebFriends(FriendsLoaded success) {
    // The delay makes the list arrive after the call has returned, as a reply from a network
    // would. Both friend queries get this same list on the web, and their failure callbacks go
    // unused there.
    engine::delayedCall(*this, WEB_FRIENDS_DELAY_SECONDS, [success] {
        success({{{"web-friend-1", "Test Player", true}, {"web-friend-2", "Test Friend", false}}});
    });
}

bool FacebookService::isWeb() const {
    return _game.nativeInterface().getPlatform() == Platform::WEB;
}

IFFacebook& FacebookService::bridge() {
    return _game.nativeInterface().getNativeFacebook();
}

} // namespace quorvane
