/*
 * Builds the poster when it first reaches the stage and sets its whole entrance on one timeline.
 * Pictures, avatars and names belong to the paper, which is scaled as one to fit the screen; the
 * dots and the message lie outside it in the poster's own coordinates. The queries about progress
 * compare the timeline's position with the start times below, so those constants drive both the
 * motion and the answers. The dots and the player's avatar exist only after the poster has been
 * added to the stage, so calls that use them must wait until then.
 */
#include "part/round/FightPoster.h"

#include "core/Assets.h"
#include "engine/text/TextField.h"
#include "part/avatar/AvatarRenderer.h"
#include "theme/QuorvaneTheme.h"
#include "utils/PositionSetter.h"

using namespace engine;

namespace quorvane {
namespace {

/// Places on the paper.
constexpr Point PAPER{1080, 1640};
constexpr double MIDDLE_X = PAPER.x / 2;
constexpr double PLAYER_X = 300;
constexpr double OPPONENT_X = 780;
constexpr double CORNERS_TOP = 787;
constexpr double GLOVES_TOP = 1420;
// Halfway between 787 and 1420, that is 1103.5.
constexpr double CORNERS_Y = (CORNERS_TOP + GLOVES_TOP) / 2;
constexpr double NAIL_INSET = 70;
constexpr Point NAME_SIZE{330, 190};
constexpr double NAME_INSET = 250;
/// Leaves room for a hat.
constexpr double NAME_BOTTOM = CORNERS_TOP - 100;

constexpr double CORNER_SCALE = 3.33;
constexpr double AVATAR_SCALE = 1.25;
constexpr double SQUAT_SCREEN_SCALE = 0.8;

/// Seconds from the poster's appearance, and durations.
constexpr double PLAYER_START = 0.5;
constexpr double OPPONENT_START = 1.2;
constexpr double OPPONENT_NAME_START = 1.7;
constexpr double SLIDE_SECONDS = 0.65;
constexpr double NAME_SECONDS = 0.4;
// 1.7 + 0.4 = 2.1 seconds. The opponent's slide is over by then, at 1.2 + 0.65 = 1.85, so nothing
// else is moving when the message sets out.
constexpr double ENTRANCE_END = OPPONENT_NAME_START + NAME_SECONDS;
constexpr double MESSAGE_SECONDS = 1;

constexpr double MESSAGE_HEIGHT = 200;
constexpr double DOT_PITCH = 1.2;
/// Kept free under the paper, over whose edge the gloves hang.
constexpr double DOTS_HEIGHT = 120;

} // namespace

FightPoster::FightPoster(Assets& assets, double width, double height, Billing billing)
    : _assets(assets), _size{width, height}, _billing(std::move(billing)), _unit(width / PAPER.x) {}

void FightPoster::onFirstAddedToStage() {
    // The paper is added before the dots, so the dots are drawn over it; a message, added last,
    // covers both.
    _paper = &add<Container>();
    _dots = &add<Container>();
    _paper->setPivot(_unit * MIDDLE_X, _unit * PAPER.y / 2);
    _paper->setPosition(_size.x / 2, _size.y / 2);
    const double room = _size.y / _unit;
    // Room is the screen's height in paper lengths. At 1700 the paper is scaled by 1700 / (1640 +
    // 240) = 0.90, at 1920 it keeps its full size, and below 1640 it takes the fixed 0.8, with no
    // strip reserved for the dots.
    _paper->setScale(PAPER.y > room ? SQUAT_SCREEN_SCALE : std::min(1.0, room / (PAPER.y + 2 * DOTS_HEIGHT)));
    drawDecoration();

    _playerAvatar = &addAvatar(_billing.player, PLAYER_X, -PAPER.x / 2, PLAYER_START);
    const DisplayObject& opponent = addAvatar(_billing.opponent, OPPONENT_X, 1.5 * PAPER.x, OPPONENT_START);
    addName(_billing.player, NAME_INSET, PLAYER_START);
    addName(_billing.opponent, PAPER.x - NAME_INSET, OPPONENT_NAME_START);
    if (hasMessage())
        addMessage(opponent);
}

// Only the position goes through _unit; the picture's size follows the scale of the texture set.
// Later pictures are drawn over earlier ones, which is why the background has to be the first.
Image& FightPoster::addPicture(const char* name, Point center, double scale) {
    auto& picture = _paper->add<Image>(_assets.getTextureFromAtlas(name));
    picture.centerPivot();
    picture.setScale(scale * Assets::scaleFromSetWidth);
    picture.setPosition(_unit * center.x, _unit * center.y);
    return picture;
}

void FightPoster::drawDecoration() {
    addPicture(Key::poster_back, {MIDDLE_X, PAPER.y / 2});
    addPicture(Key::poster_gloves, {MIDDLE_X, GLOVES_TOP + 135});
    addPicture(Key::poster_rect1, {PLAYER_X, CORNERS_Y}, CORNER_SCALE);
    addPicture(Key::poster_rect2, {OPPONENT_X, CORNERS_Y}, CORNER_SCALE);

    addPicture(Key::poster_nail, {NAIL_INSET, NAIL_INSET});
    for (const double x : {NAIL_INSET, PAPER.x - NAIL_INSET}) {
        Image& nail = addPicture(Key::poster_nail, {x, PAPER.y - NAIL_INSET});
        // The pivot is in the picture's centre, so the flip leaves the nail where it is.
        nail.setScaleX(-nail.scaleX());
    }

    addPicture(Key::poster_vs, {MIDDLE_X, CORNERS_TOP - 115});
    addPicture(Key::poster_rip, {MIDDLE_X, CORNERS_Y});
    addPicture(Key::poster_boxer_left, {225, 270});
    addPicture(Key::poster_boxer_right, {PAPER.x - 225, 270});
    addPicture(Key::poster_clock, {MIDDLE_X, 175});
}

// The start lies half a paper's width beyond the edge: x = -540 for the player, who slides to 300,
// and 1620 for the opponent, who slides to 780. Only x is animated.
DisplayObject& FightPoster::addAvatar(const Fighter& fighter, double cornerX, double startX, double startSeconds) {
    auto& avatar = _paper->add<AvatarRenderer>(fighter.avatar);
    avatar.setPivot(avatar.baseW() / 2.0, avatar.baseH() / 2.0);
    avatar.setScale(AVATAR_SCALE * Assets::scaleFromSetWidth);
    avatar.setPosition(_unit * startX, _unit * (CORNERS_Y - 50));
    // Off the screen is not out of sight while the screen itself slides in.
    avatar.setVisible(false);
    _entrance.callAt(startSeconds, [&avatar] { avatar.setVisible(true); });
    _entrance.tweenAt(startSeconds, avatar, SLIDE_SECONDS).x(_unit * cornerX).easing(ease::backOut);
    return avatar;
}

void FightPoster::addName(const Fighter& fighter, double centerX, double startSeconds) {
    const TextFormat format{.font = Key::fontBaronName,
                            .size = std::trunc(0.8 * QuorvaneTheme::bigFontSize),
                            .color = QuorvaneTheme::INK_COLOR,
                            .vAlign = VAlign::Bottom};
    auto& name = _paper->add<TextField>(_unit * NAME_SIZE.x, _unit * NAME_SIZE.y, fighter.name, format);
    // The box hangs from its centre and bottom: for the player it spans 85 to 415 across and 497
    // to 687 down. Bottom alignment keeps a short name close to the avatar.
    name.setPosition(_unit * (centerX - NAME_SIZE.x / 2), _unit * (NAME_BOTTOM - NAME_SIZE.y));
    name.setAlpha(0);
    _entrance.tweenAt(startSeconds, name, NAME_SECONDS).alpha(1);
}

void FightPoster::addMessage(const DisplayObject& opponentAvatar) {
    const double scale = Assets::gfxScale;
    const double width = _size.x - 10 * scale;
    const double height = MESSAGE_HEIGHT * scale;
    auto& panel = add<Container>();
    panel.add<SlicedImage>(_assets.getScale9Texture(Key::matchsame_skin9, 0.48), width, height);
    auto& text = panel.add<TextField>(
        width - 80 * scale, height - 30 * scale, _billing.opponent.name + ": " + _billing.message,
        QuorvaneTheme::semibold(QuorvaneTheme::smallFontSize, QuorvaneTheme::INK_COLOR, HAlign::Left));
    text.setName("message");
    PositionSetter::setPositionInContainer(text, Align::CENTER, Align::CENTER, width, height);

    // The opponent is still at the starting point here, but the slide leaves its height unchanged,
    // so speaker.y also holds for the end.
    const Rect speaker = opponentAvatar.boundsIn(*this);
    panel.setPivot(width, height);
    panel.setPosition(speaker.center());
    panel.setAlpha(0);
    _entrance.tweenAt(ENTRANCE_END, panel, MESSAGE_SECONDS)
        .position((_size.x + width) / 2, std::max(speaker.y - 2 * height, height))
        .alpha(1)
        .easing(ease::backOut);
}

void FightPoster::showDots(int count) {
    // A count at or below the present number adds nothing.
    while (_dots->numChildren() < count) {
        const int index = _dots->numChildren();
        Image& dot = _dots->addChild(_assets.makeImage(Key::small_circle));
        dot.setX(index * DOT_PITCH * dot.width());
    }
    // The row grows with each dot, so it is centred anew.
    _dots->setPosition(wholeHalf(_size.x - _dots->width()), std::trunc(_size.y - DOT_PITCH * _dots->height()));
}

// The slide ends at 1.85 seconds. At 0.5 the difference of 1.35 is cut to 0.65, at 1.5 it is 0.35,
// and after the end it is 0.
double FightPoster::opponentSlideSecondsLeft() const {
    return std::clamp(OPPONENT_START + SLIDE_SECONDS - _entrance.position(), 0.0, SLIDE_SECONDS);
}

// The message starts at this very moment of the timeline, so it still plays in full.
void FightPoster::finishEntrance() {
    _entrance.playFrom(ENTRANCE_END);
}

bool FightPoster::isMessageComing() const {
    return hasMessage() && _entrance.position() < _entrance.duration();
}

} // namespace quorvane
