#pragma once

#include "engine/runtime/EventDispatcher.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>

namespace kits {

struct SocialProfile {
    std::string id;
    std::string name;
    std::string username;
};

struct SocialSession {
    std::optional<std::string> accessToken;
    std::string userId;
    SocialProfile data;
};

struct GraphRequest {
    enum class Method { Get, Post };

    Method method;
    std::string path;
    std::map<std::string, std::string> parameters;
};

struct SocialStory {
    std::string appNamespace;
    std::string action;
    std::string object;
    std::string title;
    std::string description;
    std::string imageUrl;
    bool explicitlyShared = false;
};

struct SocialInvitation {
    std::string appId;
    /// A social user id: the one friend who is suggested and addressed.
    std::string to;
    std::string title;
    std::string message;
};

/// The player's account on a social network: the session, its permissions, graph requests and the network's dialogs.
class SocialKit : public engine::EventDispatcher {
public:
    static constexpr engine::Event<std::optional<SocialSession>> SESSION_OPENED{"social-session-opened"};
    static constexpr engine::Event<> SESSION_DISABLED{"social-session-disabled"};
    static constexpr engine::Event<std::string> SESSION_ERROR{"social-session-error"};
    static constexpr engine::Event<> PERMISSION_GRANTED{"social-permission-granted"};
    static constexpr engine::Event<> PERMISSION_CANCELLED{"social-permission-cancelled"};

    using Failed = engine::Callback<const std::string&>;

    virtual void initialise(const std::string& appId) = 0;
    virtual bool isSupported() const = 0;

    /// Nothing while no session is open.
    virtual const std::optional<SocialSession>& session() const = 0;
    /// Answers with one of the three session events.
    virtual void openSession(const std::string& readPermission) = 0;

    virtual void loadPermissions(engine::Callback<const std::vector<std::string>&> done) = 0;
    /// Answers with one of the two permission events.
    virtual void requestPublishPermission(const std::string& permission) = 0;

    virtual void graphRequest(const GraphRequest& request, engine::Callback<const nlohmann::json&> done,
                              Failed failed) = 0;
    virtual void showStoryDialog(const SocialStory& story, engine::Callback<> done, Failed failed) = 0;
    virtual void showRequestDialog(const SocialInvitation& invitation, engine::Callback<> done, Failed failed) = 0;
};

} // namespace kits
