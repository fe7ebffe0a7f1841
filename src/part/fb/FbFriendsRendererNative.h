#pragma once

#include "engine/display/Container.h"
#include "nat/IFFacebook.h"

namespace quorvane {

class LocalCacheLoader;

/// One row of a friend list, a centimetre high: the friend's name and, once it has loaded, their picture.
class FbFriendsRendererNative final : public engine::Panel {
public:
    FbFriendsRendererNative(const FacebookFriend& shown, LocalCacheLoader& pictures);

    /// What a row takes of its list's height, the gap below it included.
    static double getRequiredHeight();
};

} // namespace quorvane
