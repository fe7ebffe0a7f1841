/*
 * Carries out social requests through the kit. Sharing and the full friend list pass through gate,
 * which checks what the request needs, sets off the first step that is missing and runs itself
 * again when that step succeeds. The steps leave their results in _facebookReady, the kit's
 * session and _permissionCache, where the next pass finds them. A step that fails reports to the
 * caller's failure callback and the request is dropped.
 */
#include "mobile/FFacebookApi.h"

#include "core/Game.h"
#include "engine/runtime/Runtime.h"
#include "flx/UserProxy.h"
#include "network/ModelService.h"

#include <nlohmann/json.hpp>

using kits::GraphRequest;
using kits::SocialKit;
using nlohmann::json;

namespace quorvane {
namespace {

constexpr const char* READ_PERMISSION = "basic_info";
constexpr const char* PUBLISH_PERMISSION = "publish_actions";
constexpr const char* NOT_READY = "could not initialize";
constexpr double STORY_TIMEOUT_SECONDS = 35;
constexpr double PLAYING_FRIENDS_DELAY_SECONDS = 1;

/// Null where the path leads nowhere.
json at(const json& object, const char* path) {
    // The contains test comes first because a missing key must give null here, not an error. Paths
    // need their leading slash to be valid JSON pointers.
    const json::json_pointer pointer(path);
    return object.contains(pointer) ? object[pointer] : json();
}

std::string textAt(const json& object, const char* path) {
    const json value = at(object, path);
    // A value of another type counts as missing: an id sent as the number 42 gives an empty
    // string.
    return value.is_string() ? value.get<std::string>() : std::string();
}

FriendList friendsIn(const json& answer) {
    FriendList friends;
    // Iterating over null does nothing, so an answer without "data" gives an empty list. A missing
    // "installed" is null, which does not equal true.
    for (const json& entry : at(answer, "/data"))
        friends.data.push_back({textAt(entry, "/id"), textAt(entry, "/name"), at(entry, "/installed") == true,
                                textAt(entry, "/picture/data/url")});
    return friends;
}

} // namespace

void FFacebookApi::shareOpenGraph(const FacebookPost& post, Done success, SocialFailure failure) {
    // The post and both callbacks are copied into the operation, since gate may run it long after
    // this call has returned and the references have gone.
    gate(Need::Publishing, failure, [=, this] { openStoryDialog(post, success, failure); });
}

void FFacebookApi::share(const FacebookPost& post, Done success, SocialFailure failure) {
    const GraphRequest request{GraphRequest::Method::Post,
                               "/me/feed",
                               {{"caption", post.caption},
                                {"description", post.description},
                                {"picture", post.link},
                                {"message", post.message}}};
    gate(Need::Publishing, failure, [=, this] {
        _kit.graphRequest(request, {*this, [success] { success(); }}, relay(failure));
    });
}

void FFacebookApi::getAllFriends(FriendsLoaded success, SocialFailure failure) {
    // The fields asked for are the ones friendsIn reads; a new one has to be added in both places.
    const GraphRequest request{GraphRequest::Method::Get, "me/friends", {{"fields", "installed,name,id,picture"}}};
    gate(Need::Session, failure, [=, this] {
        _kit.graphRequest(request, {*this, [success](const json& answer) { success(friendsIn(answer)); }},
                          relay(failure));
    });
}

void FFacebookApi::getFriendsPlayers(FriendsLoaded success, SocialFailure) {
    engine::delayedCall(*this, PLAYING_FRIENDS_DELAY_SECONDS, [success] { success({}); });
}

void FFacebookApi::appRequest(const std::string& friendId, Done success, SocialFailure failure) {
    const kits::SocialInvitation invitation{.appId = Game::cfg("facebookAppID"),
                                            .to = friendId,
                                            .title = "Pozvi kamarada",
                                            .message = "Lorem ipsum dolor sith"};
    _kit.showRequestDialog(invitation, std::move(success), relay(std::move(failure)));
}

void FFacebookApi::signInWithFacebook(ResumeCall resume) {
    if (!makeReady())
        return resume.fail(NOT_READY);
    // An open session is not opened again. Its profile is fetched afresh and handed to the caller
    // with it.
    if (_kit.session())
        return reloadProfile(resume);

    // The three listeners below belong to this attempt, and whichever outcome arrives ends it
    // before reporting. The order matters: resuming can lead gate straight into another attempt,
    // the one for the publish permission.
    const Attempt attempt = beginAttempt();
    _kit.on(SocialKit::SESSION_OPENED, *attempt, [=, this](const ResumeCall::Result& session) {
        endAttempt(attempt);
        onSessionOpened(session, resume);
    });
    _kit.on(SocialKit::SESSION_DISABLED, *attempt, [=, this] {
        endAttempt(attempt);
        resume.fail("disabled");
    });
    _kit.on(SocialKit::SESSION_ERROR, *attempt, [=, this](const std::string& error) {
        endAttempt(attempt);
        resume.fail(error);
    });
    // Comes after the listeners are in place, so that an answer given at once is not missed.
    _kit.openSession(READ_PERMISSION);
}

// An opened session may still arrive empty, which counts as a failure.
void FFacebookApi::onSessionOpened(const ResumeCall::Result& session, const ResumeCall& resume) {
    if (!session)
        return resume.fail("no data");
    // Links the Facebook id to the player's own account, if there is one already. The caller is
    // resumed without waiting for the outcome.
    if (Game& game = Game::getInstance(); game.userProxy().hasCurrentUser())
        game.modelService().postPlayerFacebook(game.userProxy().id(), session->userId);
    resume.callSuccess(session);
}

void FFacebookApi::reloadProfile(const ResumeCall& resume) {
    // The session is copied now, so the callback does not depend on the kit still having one when
    // the answer comes. The lambda is mutable because it fills in that copy. There must be a
    // session when this is called.
    const auto onProfile = [session = *_kit.session(), resume](const json& profile) mutable {
        session.data = {textAt(profile, "/id"), textAt(profile, "/name"), textAt(profile, "/username")};
        resume.callSuccess(session);
    };
    _kit.graphRequest({GraphRequest::Method::Get, "/me"}, {*this, onProfile},
                      {*this, [resume](const std::string& error) { resume.fail(error); }});
}

bool FFacebookApi::makeReady() {
    if (_facebookReady)
        return true;
    // Reading the app id is inside the try as well, so a failure there also leaves _facebookReady
    // false.
    try {
        _kit.initialise(Game::cfg("facebookAppID"));
        _facebookReady = true;
    } catch (const std::exception&) {
        // Usual before the configuration is loaded; the next use tries again.
    }
    return _facebookReady;
}

// Checks in order: kit ready, platform supported, session, permissions known, publishing allowed.
// For a first share without a session, the passes sign in, load the permissions, ask for the
// publish permission and finally run the operation. With Need::Session the last two checks are
// skipped.
void FFacebookApi::gate(Need need, const SocialFailure& failure, const std::function<void()>& operation) {
    // Starts the whole gate over instead of going on to the next check, so that each pass judges
    // by the current state. It holds copies, because the steps finish later.
    const ResumeCall again({*this, [=, this] { gate(need, failure, operation); }}, failure);
    if (!makeReady())
        failure(NOT_READY);
    else if (!_kit.isSupported())
        failure("unsupported");
    else if (!_kit.session())
        signInWithFacebook(again);
    else if (need == Need::Publishing && !_permissionCache)
        loadPermissions(again);
    else if (need == Need::Publishing && std::ranges::count(*_permissionCache, PUBLISH_PERMISSION) == 0)
        getPublishPermissions(again);
    else
        operation();
}

void FFacebookApi::loadPermissions(const ResumeCall& resume) {
    const auto onLoaded = [this, resume](const std::vector<std::string>& permissions) {
        // Even an empty list fills the cache, so the next pass goes on to ask for the permission
        // and does not load again.
        _permissionCache = permissions;
        resume.callSuccess();
    };
    _kit.loadPermissions({*this, onLoaded});
}

void FFacebookApi::getPublishPermissions(const ResumeCall& resume) {
    const Attempt attempt = beginAttempt();
    _kit.on(SocialKit::PERMISSION_GRANTED, *attempt, [=, this] {
        endAttempt(attempt);
        // Without this entry gate would find the permission missing on its next pass and ask for
        // it again. The cache may be dereferenced because gate comes here only after it has been
        // loaded.
        _permissionCache->push_back(PUBLISH_PERMISSION);
        resume.callSuccess();
    });
    _kit.on(SocialKit::PERMISSION_CANCELLED, *attempt, [=, this] {
        endAttempt(attempt);
        resume.fail();
    });
    // As with the session, the request follows its listeners.
    _kit.requestPublishPermission(PUBLISH_PERMISSION);
}

void FFacebookApi::openStoryDialog(const FacebookPost& post, const Done& success, const SocialFailure& failure) {
    const kits::SocialStory story{.appNamespace = Game::cfg("facebookAppNamespace"),
                                  .action = "answer",
                                  .object = "question",
                                  .title = post.title,
                                  .description = post.description,
                                  .imageUrl = post.link,
                                  .explicitlyShared = true};
    // Gives up waiting for the dialog after 35 s. Either answer cancels this timer, so a story
    // shared after 10 s is not reported as timed out 25 s later.
    auto timeout = engine::delayedCall(*this, STORY_TIMEOUT_SECONDS, [failure] { failure("timeout"); });
    const auto onShared = [timeout, success]() mutable {
        timeout.cancel();
        success();
    };
    const auto onFailed = [timeout, failure](const std::string& error) mutable {
        timeout.cancel();
        failure(error);
    };
    _kit.showStoryDialog(story, {*this, onShared}, {*this, onFailed});
}

// Wraps the caller's callback in the kit's failure type, bound to this object like the success
// callbacks beside it. The error text passes through unchanged.
SocialKit::Failed FFacebookApi::relay(SocialFailure failure) const {
    return {*this, [failure = std::move(failure)](const std::string& error) { failure(error); }};
}

} // namespace quorvane
