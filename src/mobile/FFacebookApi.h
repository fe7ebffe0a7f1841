#pragma once

#include "nat/IFFacebook.h"

#include <list>

namespace quorvane {

/// The social bridge over the device's social kit. It initialises the kit at its first use, opens a session when an
/// operation needs one, asks for the publishing permission when a share needs it, and then runs the operation again.
class FFacebookApi final : public IFFacebook, public engine::Owner {
public:
    explicit FFacebookApi(kits::SocialKit& kit) : _kit(kit) {}

    void shareOpenGraph(const FacebookPost& post, Done success, SocialFailure failure) override;
    void share(const FacebookPost& post, Done success, SocialFailure failure) override;
    void signInWithFacebook(ResumeCall resume = {}) override;
    void getAllFriends(FriendsLoaded success, SocialFailure failure) override;
    void getFriendsPlayers(FriendsLoaded success, SocialFailure failure) override;
    void appRequest(const std::string& friendId, Done success, SocialFailure failure) override;

private:
    enum class Need { Session, Publishing };
    /// Owns the listeners for the possible outcomes of one request to the kit, the first of which ends them all.
    using Attempt = std::list<engine::Scope>::iterator;

    Attempt beginAttempt() { return _attempts.emplace(_attempts.end()); }
    void endAttempt(Attempt attempt) { _attempts.erase(attempt); }

    bool makeReady();
    /// Runs `operation` once what it needs is there.
    void gate(Need need, const SocialFailure& failure, const std::function<void()>& operation);
    void onSessionOpened(const ResumeCall::Result& session, const ResumeCall& resume);
    /// Signs in with the session that is open already.
    void reloadProfile(const ResumeCall& resume);
    void loadPermissions(const ResumeCall& resume);
    void getPublishPermissions(const ResumeCall& resume);
    void openStoryDialog(const FacebookPost& post, const Done& success, const SocialFailure& failure);
    kits::SocialKit::Failed relay(SocialFailure failure) const;

    kits::SocialKit& _kit;
    std::list<engine::Scope> _attempts;
    bool _facebookReady = false;
    std::optional<std::vector<std::string>> _permissionCache;
};

} // namespace quorvane
