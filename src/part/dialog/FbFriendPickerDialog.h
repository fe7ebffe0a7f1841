#pragma once

#include "nat/IFFacebook.h"
#include "part/dialog/BaseDialog.h"

namespace engine {
class SkinnedButton;
}

namespace quorvane {

class FbFriendListNative;
class Scene;

/// Lets the player choose a social-network friend as an opponent, from those who play or from all. A friend who does
/// not play yet is invited instead. It uses the active screen's wait indicator and error dialog.
class FbFriendPickerDialog final : public BaseDialog {
public:
    static constexpr engine::Event<FacebookFriend> FRIEND_PICKED{"Event-friend-picked"};

    explicit FbFriendPickerDialog(Assets& assetService);

    void disappear() override;

protected:
    void draw() override;
    void close() override;
    void onDispose() override;

private:
    /// A list and the button that shows it.
    struct Tab {
        engine::Ref<FbFriendListNative> list;
        engine::SkinnedButton* button = nullptr;
    };

    Tab addTab(const engine::Rect& listArea, const char* labelKey, double buttonX);
    static void switchTab(const Tab& shown, const Tab& hidden);
    void loadPlayingFriends();
    void loadAllFriends();
    void pick(const FacebookFriend& picked);
    void invite(const FacebookFriend& invited);
    SocialFailure closeWithError();

    Scene& _scene;
    Tab _playing;
    Tab _all;
    /// Owns the replies, which are of no use once the dialog has begun to disappear.
    engine::Scope _requests;
};

} // namespace quorvane
