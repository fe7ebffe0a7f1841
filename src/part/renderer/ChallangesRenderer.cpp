/*
 * Draws a challenge once, in the constructor, as avatar, two score columns and an action area at
 * the right, and then watches one finger. Touch events open and close the press record, while the
 * frame handler measures how long it lasts and fades the background. The two meet in `_press`: the
 * frame handler marks a press as long, and the release reads that mark so that it does not count
 * as a tap too.
 */
#include "part/renderer/ChallangesRenderer.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/Key.h"
#include "core/LocalKey.h"
#include "engine/display/Image.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Unicode.h"
#include "engine/text/TextField.h"
#include "multiplayer/ChallangeState.h"
#include "multiplayer/ChallengeCache.h"
#include "multiplayer/ChallengeRules.h"
#include "part/avatar/AvatarRenderer.h"
#include "theme/QuorvaneTheme.h"
#include "utils/QuorUtils.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace quorvane {
namespace {

constexpr double LONG_PRESS_SECONDS = 0.7;
/// Frame times do not add up exactly.
constexpr double CLOCK_TOLERANCE_SECONDS = 1e-6;
/// The background's alpha falls by 1 from here during a long press, so a tap is over before it shows.
constexpr double FADE_START_ALPHA = 1.3;
constexpr double AVATAR_SCALE = 0.45;
constexpr double LARGE_ARROW_SCALE = 0.85;
constexpr double SMALL_ARROW_SCALE = 0.45;

// Design lengths.
constexpr double ROW_HEIGHT = 260;
constexpr double LONG_PRESS_SLACK = 50;
constexpr Point AVATAR_POSITION{34, 52};
constexpr double SCORE_LEFT = 205;
constexpr double ACTION_WIDTH = 270;
constexpr double ACTION_PADDING = 20;
constexpr double MY_COLUMN_WIDTH = 170;
constexpr double NAMES_TOP = 32;
constexpr double NAMES_HEIGHT = 76;
constexpr double COUNTS_HEIGHT = 125;

bool isMyTurn(const ChallangeVOPlus& row) {
    return row.state == ChallangeState::YOUR_TURN;
}

Color blackIf(bool stressed) {
    return stressed ? 0x000000 : QuorvaneTheme::DARK_TEXT_COLOR;
}

} // namespace

ChallangesRenderer::ChallangesRenderer(const ChallangeVOPlus& row, double width)
    : Panel(width, std::trunc(ROW_HEIGHT * Assets::gfxScale)) {
    const char* skin = isMyTurn(row) ? Key::skin9_green_round : Key::skin9_grey_round;
    _background = &add<SlicedImage>(Game::getInstance().assets().getScale9Texture(skin), width, height());
    drawAvatar(row);
    drawScore(row);
    drawAction(row);

    on(TOUCH, *this, [this](const TouchEvent& event) { handleTouch(event); });
    onEnterFrame([this](double) { watchPress(); });
}

void ChallangesRenderer::drawAvatar(const ChallangeVOPlus& row) {
    auto& avatar = add<AvatarRenderer>(row.opponentAvatarA().value_or(std::vector<int>()));
    // The row's height follows gfxScale, which a wide or large screen holds below the width scale; the avatar may not
    // outgrow the row there.
    const double rowScale = Assets::gfxScale / Assets::gfxScaleSet;
    avatar.setScale(AVATAR_SCALE * std::min(Assets::scaleFromSetWidth, rowScale));
    avatar.setPosition(AVATAR_POSITION.x * Assets::gfxScale, AVATAR_POSITION.y * Assets::gfxScale);
}

void ChallangesRenderer::drawScore(const ChallangeVOPlus& row) {
    // The score comes from the cache, not from the row; without a record there both sides show 0.
    const ChallengePtr record = ChallengeCache::getInstance().getChallenge(row.floxId);
    const auto [mine, theirs] = record ? record->getScoreAr() : std::array<std::string, 2>{"0", "0"};

    const double unit = Assets::gfxScale;
    const double left = SCORE_LEFT * unit;
    const double myWidth = MY_COLUMN_WIDTH * unit;
    // The opponent's column takes what the fixed ones leave: at a unit of 1 and a width of 1000,
    // mine runs from 560 to 730 and theirs from 205 to 560.
    const double myLeft = width() - ACTION_WIDTH * unit - myWidth;
    const double countsTop = (NAMES_TOP + NAMES_HEIGHT) * unit;
    const TextFormat nameFormat = QuorvaneTheme::semibold(QuorvaneTheme::smallFontSize, blackIf(isMyTurn(row)));
    const TextFormat countFormat = QuorvaneTheme::semibold(QuorvaneTheme::bigFontSize, blackIf(isMyTurn(row)));

    const auto drawColumn = [&](double x, double columnWidth, const std::string& heading, const std::string& count) {
        add<TextField>(columnWidth, NAMES_HEIGHT * unit, heading, nameFormat).setPosition(x, NAMES_TOP * unit);
        add<TextField>(columnWidth, COUNTS_HEIGHT * unit, count, countFormat).setPosition(x, countsTop);
    };
    drawColumn(left, myLeft - left, row.opponentName.value_or(""), theirs);
    // Halfway between the centres of the two columns, 382.5 and 645 in that example, so at 513.75.
    const double betweenCounts = ((left + myLeft) / 2 + myLeft + myWidth / 2) / 2;
    add<TextField>(myWidth, COUNTS_HEIGHT * unit, ":", countFormat).setPosition(betweenCounts - myWidth / 2, countsTop);
    drawColumn(myLeft, myWidth, Game::text(LocalKey::ME), mine);
}

void ChallangesRenderer::drawAction(const ChallangeVOPlus& row) {
    const double unit = Assets::gfxScale;
    const Rect area{width() - ACTION_WIDTH * unit, 0, (ACTION_WIDTH - ACTION_PADDING) * unit, height()};
    if (isMyTurn(row))
        return drawArrow(area.center(), LARGE_ARROW_SCALE);

    const bool pokeDue = isPokeDue(row, QuorUtils::getUnixTime());
    const std::string action = Game::text(pokeDue ? LocalKey::NUDGE_OPPONENT : LocalKey::WAITING_FOR_OPPONENT);
    auto& label = add<TextField>(area.width, area.height / 2, unicode::toUpper(action),
                                 QuorvaneTheme::semibold(0.8 * QuorvaneTheme::smallFontSize, blackIf(pokeDue)));
    // Without the arrow the half-high label is centred, from 0.25 to 0.75; with it, the label
    // moves up to make room.
    label.setPosition(area.x, (pokeDue ? 0.08 : 0.25) * area.height);
    if (pokeDue)
        drawArrow({area.center().x, 0.64 * area.height}, SMALL_ARROW_SCALE);
}

void ChallangesRenderer::drawArrow(Point center, double scale) {
    auto& arrow = addChild(Game::getInstance().assets().makeImage(Key::arrow_next));
    arrow.centerPivot();
    // Multiplies the scale the image comes with instead of replacing it.
    arrow.setScale(scale * arrow.scaleX());
    arrow.setPosition(center);
}

void ChallangesRenderer::handleTouch(const TouchEvent& event) {
    const Touch* touch = _press ? event.touchWithId(_press->finger) : nullptr;
    // No press is open, or its finger is missing from the event: only a touch that begins on the
    // row opens a new one, so a finger sliding in from elsewhere does nothing.
    if (!touch) {
        touch = event.touchOn(*this, TouchPhase::Began);
        _press = touch ? std::optional(Press{touch->id, runtime().time()}) : std::nullopt;
    } else if (touch->isDown()) {
        // Too much vertical travel rules out the long press for good, even if the finger comes
        // back; a tap remains possible.
        if (std::abs(touch->position.y - touch->start.y) > LONG_PRESS_SLACK * Assets::gfxScale)
            _press->mayBecomeLong = false;
    } else {
        // Takes the press out first, so that it is already closed when the listeners of TRIGGERED
        // run.
        const bool wasLong = std::exchange(_press, std::nullopt)->wasLong;
        _background->setAlpha(1);
        if (!wasLong && touch->phase == TouchPhase::Ended && stageBounds().contains(touch->position))
            dispatch(TRIGGERED);
    }
}

void ChallangesRenderer::watchPress() {
    // Undoes the fade on each frame first, which also restores the background after a press that
    // was dropped without a release.
    _background->setAlpha(1);
    if (!_press || !_press->mayBecomeLong)
        return;
    const double seconds = runtime().time() - _press->startTime;
    // After 0.35 seconds the alpha is 1.3 - 0.5 = 0.8; it drops below 1 at 0.21 seconds and nears
    // 0.3 at the end.
    if (seconds < LONG_PRESS_SECONDS - CLOCK_TOLERANCE_SECONDS)
        return _background->setAlpha(FADE_START_ALPHA - seconds / LONG_PRESS_SECONDS);
    // Both marks are set before the dispatch: the first stops a second LONG_PRESS on the next
    // frame, the second keeps the release from being a tap.
    _press->mayBecomeLong = false;
    _press->wasLong = true;
    dispatch(LONG_PRESS);
}

} // namespace quorvane
