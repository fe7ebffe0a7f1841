#pragma once

#include "nat/ResumeCall.h"

namespace quorvane {

/// The content of one share.
struct FacebookPost {
    std::string title;
    /// Address of the picture.
    std::string link;
    std::string description;
    std::string caption;
    std::string message;
};

struct FacebookFriend {
    /// The social user id.
    std::string id;
    std::string name;
    /// The friend uses the game.
    bool installed = false;
    /// Address of the friend's picture; may be empty.
    std::string pic_square;
};

struct FriendList {
    std::vector<FacebookFriend> data;
};

/// The bridge to the social network. An operation that needs a session or a permission gets it first.
class IFFacebook {
public:
    using Done = engine::Callback<>;
    using FriendsLoaded = engine::Callback<const FriendList&>;

    virtual ~IFFacebook() = default;

    /// Shares a story through the network's dialog.
    virtual void shareOpenGraph(const FacebookPost& post, Done success, SocialFailure failure) = 0;
    /// Posts to the player's feed.
    virtual void share(const FacebookPost& post, Done success, SocialFailure failure) = 0;
    virtual void signInWithFacebook(ResumeCall resume = {}) = 0;
    virtual void getAllFriends(FriendsLoaded success, SocialFailure failure) = 0;
    virtual void getFriendsPlayers(FriendsLoaded success, SocialFailure failure) = 0;
    /// Invites a friend from a list that has just been loaded.
    virtual void appRequest(const std::string& friendId, Done success, SocialFailure failure) = 0;
};

} // namespace quorvane
