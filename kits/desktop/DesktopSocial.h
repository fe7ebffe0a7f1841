#pragma once

#include "kits/SocialKit.h"
#include "kits/desktop/ServerLink.h"

namespace kits {

/// The companion server's social network. Each installation has one account there, which belongs to the player and
/// to nobody else, so every permission is granted and the dialogs complete without asking.
class DesktopSocial final : public SocialKit {
public:
    /// `accountName` tells what to call the account when a session opens.
    DesktopSocial(const std::string& serverAddress, std::function<std::string()> accountName)
        : _link(serverAddress + "/social", Service::Social), _accountName(std::move(accountName)) {}

    void initialise(const std::string&) override {}
    bool isSupported() const override { return true; }

    const std::optional<SocialSession>& session() const override { return _session; }
    void openSession(const std::string& readPermission) override;

    void loadPermissions(engine::Callback<const std::vector<std::string>&> done) override;
    void requestPublishPermission(const std::string& permission) override;

    void graphRequest(const GraphRequest& request, engine::Callback<const nlohmann::json&> done,
                      Failed failed) override;
    void showStoryDialog(const SocialStory& story, engine::Callback<> done, Failed failed) override;
    void showRequestDialog(const SocialInvitation& invitation, engine::Callback<> done, Failed failed) override;

private:
    void onSessionAnswered(const ServerReply& reply, const std::string& readPermission);
    void post(const std::string& path, const nlohmann::json& body, engine::Callback<> done, Failed failed);

    ServerLink _link;
    std::function<std::string()> _accountName;
    std::optional<SocialSession> _session;
    std::vector<std::string> _permissions;
};

} // namespace kits
