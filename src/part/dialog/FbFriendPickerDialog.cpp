/*
 * Offers two friend lists that share one area, with a button for each at the bottom. The friends
 * who play are requested at once, all friends when their tab is first opened. Replies are bound to
 * _requests, which disappear() resets, so a late reply does not reach lists that are gone. Waiting
 * and errors are shown on the scene that was active at construction.
 */
#include "part/dialog/FbFriendPickerDialog.h"

#include "core/Assets.h"
#include "core/Key.h"
#include "core/LocalKey.h"
#include "multiplayer/FacebookService.h"
#include "part/fb/FbFriendListNative.h"
#include "part/fb/FriendOrder.h"
#include "scene/Scene.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

// Design lengths.
constexpr double FOOTER_HEIGHT = 210;
constexpr double BUTTON_HEIGHT = 190;

} // namespace

// Needs an active scene, and keeps a reference to it that must stay valid for the dialog's life.
FbFriendPickerDialog::FbFriendPickerDialog(Assets& assetService)
    : BaseDialog(assetService), _scene(*Game::getInstance().activeScene()) {}

void FbFriendPickerDialog::draw() {
    BaseDialog::draw();
    takeBackKey([this] { close(); });
    drawBackground();
    const double top = drawTitle(Game::text(LocalKey::CHOOSE_FRIEND));
    // What lies between the title and the footer: with setH 1500, scale 1 and a title ending at
    // 150, the lists are 1500 - 210 - 150 = 1140 high.
    const Rect listArea{0, top, setW, setH - FOOTER_HEIGHT * Assets::gfxScale - top};
    _playing = addTab(listArea, LocalKey::ALREADY_PLAYING_USERS_F_B, 0);
    _all = addTab(listArea, LocalKey::ALL_FRIENDS_F_B, setW / 2);
    drawCloseBtn();
    switchTab(_playing, _all);

    _playing.button->on(TRIGGERED, *this, [this] { switchTab(_playing, _all); });
    _all.button->on(TRIGGERED, *this, [this] { switchTab(_all, _playing); });
    // Requested once; later visits to the tab show the list already filled. A failed request
    // closes the dialog, so there is no second try from here.
    _all.button->once(TRIGGERED, *this, [this] { loadAllFriends(); });
    _playing.list->on(FriendListEvent::EVENT_FRIEND_SELECTED, *this,
                      [this](const FacebookFriend& selected) { pick(selected); });
    _all.list->on(FriendListEvent::EVENT_FRIEND_SELECTED, *this, [this](const FacebookFriend& selected) {
        if (selected.installed)
            pick(selected);
        else
            invite(selected);
    });
    loadPlayingFriends();
}

// The list is held by a Ref because disappear() disposes it ahead of the dialog. The button
// remains a child of the dialog, so a plain pointer will do.
FbFriendPickerDialog::Tab FbFriendPickerDialog::addTab(const Rect& listArea, const char* labelKey, double buttonX) {
    auto& list = add<FbFriendListNative>(listArea);
    clipToOutline(list);
    auto& button = addChild(QuorvaneTheme::prepareBtn(0, 0.45 * setW));
    ButtonStyle style = button.style();
    // The disabled look marks the open tab, whose button switchTab() disables.
    style.disabled = assets.getScale9Texture(Key::skin9_grey2_round);
    button.setStyle(std::move(style));
    button.setLabel(Game::text(labelKey));
    button.setSize(setW / 2, BUTTON_HEIGHT * Assets::gfxScale);
    button.setPosition(buttonX, setH - button.height());
    return {list, &button};
}

void FbFriendPickerDialog::switchTab(const Tab& shown, const Tab& hidden) {
    shown.list->setVisible(true);
    shown.button->setEnabled(false);
    hidden.list->setVisible(false);
    hidden.button->setEnabled(true);
}

// The wait shown here is cleared by the reply, or on failure by close().
void FbFriendPickerDialog::loadPlayingFriends() {
    _scene.showWait();
    const auto loaded = [this](const FriendList& friends) {
        _scene.clearWait();
        _playing.list->fillFriends(friends.data);
    };
    Game::getInstance().fb().getQuorvaneFriends({_requests, loaded}, closeWithError());
}

void FbFriendPickerDialog::loadAllFriends() {
    _scene.showWait();
    // Takes the friends by value, to sort them in place and move them into the list.
    const auto loaded = [this](FriendList friends) {
        _scene.clearWait();
        sortByInitialDescending(friends.data);
        _all.list->fillFriends(std::move(friends.data));
    };
    Game::getInstance().fb().getAllFriends({_requests, loaded}, closeWithError());
}

// The failure reply shared by both loads. It closes the dialog before showing the error; without a
// reason the text reads "Facebook error: no response".
SocialFailure FbFriendPickerDialog::closeWithError() {
    return {_requests, [this](const SocialReason& reason) {
                close();
                _scene.showError("Facebook error:" + reason.value_or(" no response"));
            }};
}

void FbFriendPickerDialog::pick(const FacebookFriend& picked) {
    dispatch(FRIEND_PICKED, picked);
    disappear();
}

// A successful request closes the dialog without FRIEND_PICKED. After a failure it stays open for
// another choice, and an absent reason shows no error.
void FbFriendPickerDialog::invite(const FacebookFriend& invited) {
    _scene.showWait();
    const auto failed = [this](const SocialReason& reason) {
        _scene.clearWait();
        if (reason)
            _scene.showError(*reason);
    };
    Game::getInstance().fb().appRequest(invited, {_requests, [this] { close(); }}, {_requests, failed});
}

// Clears the wait itself, because disappear() drops the replies that would have done so.
void FbFriendPickerDialog::close() {
    _scene.clearWait();
    disappear();
}

// Drops the replies before disposing the lists they would fill. The refs are empty if draw() has
// not run.
void FbFriendPickerDialog::disappear() {
    _requests.reset();
    for (const Tab& tab : {_playing, _all})
        if (tab.list)
            tab.list->dispose();
    BaseDialog::disappear();
}

// Covers a dialog that is disposed without having disappeared first.
void FbFriendPickerDialog::onDispose() {
    _requests.reset();
    BaseDialog::onDispose();
}

} // namespace quorvane
