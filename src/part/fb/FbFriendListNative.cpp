/*
 * Fills a scrolling list with friends, one row per frame. fillFriends() stores the queue and sets
 * the full scroll height; the frame handler, running since construction, then takes friends from
 * the queue's end until it is empty. A tap on a row dispatches that row's friend.
 */
#include "part/fb/FbFriendListNative.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/LocalKey.h"
#include "engine/controls/PressTracker.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "part/fb/FbFriendsRendererNative.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr Color BACKGROUND_COLOR = 0xF1F1F1;

// Design lengths.
constexpr double EMPTY_TEXT_TOP = 200;
constexpr double EMPTY_TEXT_HEIGHT = 100;

} // namespace

FbFriendListNative::FbFriendListNative(const Rect& area) : ScrollContainer(area.width, area.height) {
    setPosition(area.x, area.y);
    onEnterFrame([this](double) { addNextRow(); });
}

void FbFriendListNative::fillFriends(std::vector<FacebookFriend> friends) {
    _friendsToShow = std::move(friends);
    // Index 0 puts the background behind what the list already holds.
    addChildAt(std::make_unique<Quad>(width(), height(), BACKGROUND_COLOR), 0);
    // Must use the same row height as addNextRow(), or the scroll range and the rows would
    // disagree: 50 friends at 70 each make 3500.
    setContentHeight(static_cast<double>(_friendsToShow.size()) * FbFriendsRendererNative::getRequiredHeight());
    if (_friendsToShow.empty())
        add<TextField>(width(), EMPTY_TEXT_HEIGHT * Assets::gfxScale, Game::text(LocalKey::NO_FRIENDS_FOUND),
                       QuorvaneTheme::regular(QuorvaneTheme::mediumFontSize, QuorvaneTheme::DARK_TEXT_COLOR))
            .setY(EMPTY_TEXT_TOP * Assets::gfxScale);
}

void FbFriendListNative::addNextRow() {
    if (_friendsToShow.empty())
        return;
    // Taking from the back shifts no other entries, and it is why the last friend comes first.
    const FacebookFriend next = std::move(_friendsToShow.back());
    _friendsToShow.pop_back();

    auto& row = content().add<FbFriendsRendererNative>(next, _pictures);
    row.setY(_rowsHeight);
    _rowsHeight += FbFriendsRendererNative::getRequiredHeight();
    // The handler keeps its own copy of the friend and its own tracker, which must remember a
    // press between events; hence mutable. The row's bounds are read anew at each touch because
    // scrolling moves them.
    row.on(TOUCH, *this, [this, &row, next, tracker = PressTracker()](const TouchEvent& event) mutable {
        if (tracker.update(event, row, row.stageBounds()))
            dispatch(FriendListEvent::EVENT_FRIEND_SELECTED, next);
    });
}

} // namespace quorvane
