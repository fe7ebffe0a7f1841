#pragma once

#include "engine/controls/ScrollContainer.h"
#include "nat/IFFacebook.h"
#include "net/loader/LocalCacheLoader.h"

namespace quorvane {

/// What a friend list reports.
struct FriendListEvent {
    static constexpr engine::Event<FacebookFriend> EVENT_FRIEND_SELECTED{"evt-friend-selected"};
};

/// A scrolling list of social-network friends. It adds one row a frame, so that a long list does not stall the game,
/// and scrolls to its full length from the start.
class FbFriendListNative final : public engine::ScrollContainer {
public:
    explicit FbFriendListNative(const engine::Rect& area);

    /// Once. The last friend is shown first.
    void fillFriends(std::vector<FacebookFriend> friends);

private:
    void addNextRow();

    std::vector<FacebookFriend> _friendsToShow;
    double _rowsHeight = 0;
    LocalCacheLoader _pictures;
};

} // namespace quorvane
