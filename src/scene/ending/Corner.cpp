/*
 * Holds a fighter above a stack of items and lifts both as items arrive. An item starts as a child
 * of the corner, off to one side, and moves into the stack's container once the stack has risen to
 * make room. Heights add up while the timeline is being filled, not while it plays, so items must
 * be added in the order of their times.
 */
#include "scene/ending/Corner.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/Key.h"
#include "engine/motion/Timeline.h"
#include "part/avatar/AvatarRenderer.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double ITEM_FADE_SECONDS = 0.5;
constexpr double STACK_RISE_SECONDS = 1;
constexpr double FIGHTER_RISE_SECONDS = 1.2;
constexpr double ITEM_SLIDE_SECONDS = 1;
constexpr double ITEM_JOINS_AFTER_SECONDS = 1.3;

/// How far feet sink into what they stand on, as a design length.
constexpr double FOOTHOLD = 14;

} // namespace

Corner::Corner(Side side) : _side(side), _stack(add<Container>()), _fighter(add<Container>()) {
    setName(side == Side::Left ? "leftCorner" : "rightCorner");
}

void Corner::showAvatar(std::optional<std::vector<int>> parts) {
    auto& avatar = _fighter.add<AvatarRenderer>(std::move(parts));
    avatar.setScale(Assets::scaleFromSet);
    avatar.setPivot(avatar.baseW() / 2.0, avatar.baseH());
    avatar.setY(FOOTHOLD * Assets::gfxScale);
}

void Corner::showFigure(const char* textureName) {
    const Assets& assets = Game::getInstance().assets();
    if (_figure) {
        // The position worked out for the first picture stays as it is.
        _figure->setTexture(assets.getTextureFromAtlas(textureName));
        return;
    }
    _figure = &_fighter.addChild(assets.makeImage(textureName));
    _figure->setPosition(-_figure->width() / 2, FOOTHOLD * Assets::gfxScale - _figure->height());
}

void Corner::markRestart() {
    // Measured before the mark is added, so the fighter must already be standing here.
    const Rect body = _fighter.localBounds();
    Image& mark = _fighter.addChild(Game::getInstance().assets().makeImage(Key::state_rejected));
    mark.setPosition(body.right() - mark.width(), body.y);
}

void Corner::addItem(Timeline& timeline, double time, std::unique_ptr<Image> item) {
    Image& point = addChildAt(std::move(item), indexOf(_fighter));
    point.centerPivot();
    const double restingY = -point.height() / 2;
    point.setPosition(_side == Side::Left ? point.width() : -point.width(), restingY);
    point.setAlpha(0);
    _stackHeight += point.height();

    timeline.tweenAt(time, point, ITEM_FADE_SECONDS).alpha(1);
    timeline.tweenAt(time, _stack, STACK_RISE_SECONDS).y(-_stackHeight).easing(ease::sineInOut);
    timeline.tweenAt(time, _fighter, FIGHTER_RISE_SECONDS).y(-_stackHeight).easing(ease::backOut);
    timeline.tweenAt(time + ITEM_FADE_SECONDS, point, ITEM_SLIDE_SECONDS).x(0).easing(ease::sineInOut);
    timeline.callAt(
        time + ITEM_JOINS_AFTER_SECONDS,
        [this, &point, stackedY = restingY + _stackHeight] {
            // The stack stopped rising 0.3 seconds ago, so the new offset cancels its height and
            // nothing jumps. With two items 40 high, the second rests at -20; the stack is at -80,
            // and the item gets 60 inside it.
            _stack.adopt(point);
            point.setY(stackedY);
        },
        [this, &point, restingY] {
            // Going backwards, the item returns to the corner, and the fighter must be put in
            // front of it again.
            adopt(point);
            bringToFront(_fighter);
            point.setY(restingY);
        });
}

} // namespace quorvane
