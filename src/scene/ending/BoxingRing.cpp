/*
 * Builds the hall, the ring and the floor once, then writes the moving parts of the match onto the
 * timeline it is given. Both corners and the referee live in one container placed at the top edge
 * of the floor, so their y values count from there and a single tween can fade them together.
 * Points are read from the bout while the steps are being added, but the computer's mood is worked
 * out when the timeline passes it.
 */
#include "scene/ending/BoxingRing.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/Key.h"
#include "engine/motion/Timeline.h"
#include "game/Bout.h"
#include "scene/ending/Corner.h"

#include <cmath>

using namespace engine;

namespace quorvane {
namespace {

// Shares of the stage.
constexpr double FLOOR_HEIGHT_SHARE = 0.314;
constexpr double RING_HEIGHT_SHARE = 0.2;
constexpr double PLAYER_X_SHARE = 0.18;
constexpr double OPPONENT_X_SHARE = 0.785;
constexpr double SPOTLIGHT_WIDTH_SHARE = 0.62;

constexpr double MOOD_DELAY_SECONDS = 1.32;
constexpr double REFEREE_SECONDS = 0.8;
constexpr double EXIT_SECONDS = 0.45;

// Design lengths. The referee stands a little nearer than the fighters.
constexpr double REFEREE_RISE = 80;
constexpr double REFEREE_STEP_FORWARD = 30;

std::unique_ptr<Image> picture(const char* name) {
    return Game::getInstance().assets().makeImage(name);
}

const char* refereeFor(const Bout& bout) {
    if (bout.correctNum() == bout.incorrectNum())
        return Key::mascot_pause;
    return bout.isWon() ? Key::referee_left : Key::referee_right;
}

} // namespace

// Children are added from back to front: lights and bunting, ring, floor, figures. The floor's
// edge is rounded down to a whole number: a stage 1001 high puts it at 686 and leaves a floor 315
// high.
BoxingRing::BoxingRing(double stageWidth, double stageHeight) {
    const double floorTop = std::floor((1 - FLOOR_HEIGHT_SHARE) * stageHeight);
    _floor = {0, floorTop, stageWidth, stageHeight - floorTop};
    decorateHall();

    Image& ring = addChild(picture(Key::ring_half_size));
    ring.scaleToHeight(RING_HEIGHT_SHARE * stageHeight);
    // On a tall screen it would lose its posts.
    ring.setWidth(std::min(ring.width(), stageWidth));
    ring.setPosition((stageWidth - ring.width()) / 2, floorTop - ring.height());

    Image& wood = addChild(picture(Key::wood_back));
    wood.setSize(_floor.width, _floor.height);
    wood.setY(floorTop);
    wood.setBlendMode(BlendMode::Opaque);

    _figures = &add<Container>();
    _figures->setY(floorTop);
    _player = &_figures->add<Corner>(Corner::Side::Left);
    _player->setX(PLAYER_X_SHARE * stageWidth);
    _opponent = &_figures->add<Corner>(Corner::Side::Right);
    _opponent->setX(OPPONENT_X_SHARE * stageWidth);
}

void BoxingRing::decorateHall() {
    for (const double xShare : {PLAYER_X_SHARE, OPPONENT_X_SHARE}) {
        Image& light = addChild(picture(Key::ring_spotlight));
        light.setSize(SPOTLIGHT_WIDTH_SHARE * _floor.width, _floor.y);
        light.setX(xShare * _floor.width - light.width() / 2);
    }
    addChild(picture(Key::ring_bunting)).scaleToWidth(_floor.width);
}

void BoxingRing::showComputerOpponent() {
    _opponent->showFigure(Key::oponent_winner);
}

// A tie does not count as a lead, so at 2 to 2 the computer still looks like the winner.
void BoxingRing::showComputerMood(const Bout& bout, int questionsPlayed) {
    const bool playerLeads = bout.correctNum(questionsPlayed) > bout.incorrectNum(questionsPlayed);
    _opponent->showFigure(playerLeads ? Key::oponent_loser : Key::oponent_winner);
}

void BoxingRing::addItems(Timeline& timeline, double time, const Bout& bout, int question) {
    if (bout.playerScores(question))
        _player->addItem(timeline, time, picture(Key::glove));
    if (bout.opponentScores(question)) {
        auto item = picture(bout.isComparison() ? Key::glove : Key::band_aid);
        // Mirrored for the right corner; negating the current scale keeps the size the image was
        // made with.
        if (bout.isComparison())
            item->setScaleX(-item->scaleX());
        _opponent->addItem(timeline, time, std::move(item));
    }
    // The second callback undoes the first when the timeline runs backwards: going forwards past
    // index 2 the mood counts three questions, going back it counts two. The bout is captured by
    // value, so the callbacks do not depend on the caller's object.
    if (!bout.isComparison())
        timeline.callAt(
            time + MOOD_DELAY_SECONDS, [this, bout, question] { showComputerMood(bout, question + 1); },
            [this, bout, question] { showComputerMood(bout, question); });
}

void BoxingRing::addReferee(Timeline& timeline, double time, const Bout& bout) {
    Image& referee = _figures->addChild(picture(refereeFor(bout)));
    // The feet come to rest 30 design units below the floor's top edge, after a rise that starts
    // 80 units lower.
    const double standingY = REFEREE_STEP_FORWARD * Assets::gfxScale - referee.height();
    referee.setPosition((_floor.width - referee.width()) / 2, standingY + REFEREE_RISE * Assets::gfxScale);
    referee.setAlpha(0);
    referee.setVisible(false);
    timeline.callAt(time, [&referee] { referee.setVisible(true); });
    timeline.tweenAt(time, referee, REFEREE_SECONDS).alpha(1).y(standingY).easing(ease::backOut);
}

// Disposing of the container takes the corners and the referee with it, so playerCorner() and
// opponentCorner() must not be used after the fade.
void BoxingRing::addExit(Timeline& timeline, double time) {
    timeline.tweenAt(time, *_figures, EXIT_SECONDS).alpha(0).onComplete([this] { _figures->dispose(); });
}

} // namespace quorvane
