/*
 * Fills one timeline with cards, points, posters and referee, and steers it by touch. A drag
 * changes the global time scale, while a completed tap jumps between the labels set here. Touches
 * act on the show during the card phase only; a callback just after the reward label ends that
 * phase. The labels must exist before the first touch, so listening starts once the timeline is
 * filled.
 */
#include "scene/ending/MatchShow.h"

#include "engine/runtime/Runtime.h"
#include "scene/ending/BoxingRing.h"
#include "scene/ending/CardStrip.h"
#include "scene/ending/ScorePosters.h"

using namespace engine;

namespace quorvane {
namespace {

/// From a card's start to its gloves and band-aids.
constexpr double READ_ANSWER_DELAY = 1.8;
constexpr int LAST_CARD_LABEL = Bout::QUESTIONS + 1;

// Seconds from the start of the show.
constexpr double POSTERS_TIME = 24.2;
constexpr double LAST_CARD_LABEL_TIME = 24.6;
constexpr double REFEREE_TIME = 26.1;
constexpr double REWARD_TIME = 27.6;
/// A moment after the label, so that one press of skip cannot both reach the reward and dismiss it.
constexpr double REWARD_PHASE_TIME = REWARD_TIME + 0.001;

std::string cardLabel(int number) {
    return MatchShow::LABEL_CARD_NUM + std::to_string(number);
}

} // namespace

MatchShow::MatchShow(Container& screen) : _screen(screen), _gTimeline(screen) {}

void MatchShow::fillTimeline(BoxingRing& ring, ScorePosters& posters, const GamePackage& round, const Bout& bout,
                             const std::vector<int>& opponentAvatar) {
    // Going forwards this does nothing. When the timeline is rewound past this point, normal speed
    // returns, so the rewind stops short of the very start.
    _gTimeline.callAt(READ_ANSWER_DELAY, {}, [] { setGlobalTimeScale(1); });

    _screen.add<CardStrip>().deal(_gTimeline, round, bout, opponentAvatar);
    for (int question = 0; question < Bout::QUESTIONS; ++question) {
        const double start = CardStrip::startOf(question);
        _gTimeline.addLabel(cardLabel(question + 1), start + CardStrip::SLIDE_DELAY_SECONDS);
        ring.addItems(_gTimeline, start + READ_ANSWER_DELAY, bout, question);
    }

    posters.addToTimeline(_gTimeline, POSTERS_TIME);
    _gTimeline.addLabel(cardLabel(LAST_CARD_LABEL), LAST_CARD_LABEL_TIME);
    _gTimeline.callAt(LAST_CARD_LABEL_TIME, [this] { _drag.blockReverse(); });
    ring.addReferee(_gTimeline, REFEREE_TIME, bout);
    _gTimeline.addLabel(LABEL_REWARD, REWARD_TIME);
    _gTimeline.callAt(REWARD_PHASE_TIME, [this] { _phase = PHASE_REWARDS_BEFORE_COIN; });

    _touches = _screen.on(DisplayObject::TOUCH, _screen, [this](const TouchEvent& event) { touchHandler(event); });
}

double MatchShow::cardTime(int number) const {
    return _gTimeline.labelTime(cardLabel(number));
}

void MatchShow::touchHandler(const TouchEvent& event) {
    const Touch* touch = event.touchOn(_screen);
    // A cancelled touch, or one that comes after the card phase, drops the drag. The time scale is
    // global, so it must go back to 1 or everything else would keep running at the drag's speed.
    if (!touch || touch->phase == TouchPhase::Cancelled || _phase != PHASE_CARDS) {
        _drag.cancel();
        setGlobalTimeScale(1);
        return;
    }
    // Positions are passed on as shares of the screen's width, so a drag counts the same on a
    // screen of any size.
    const double x = touch->position.x / _screen.width();
    if (touch->phase == TouchPhase::Began) {
        _drag.begin(x, runtime().time());
    } else if (touch->phase == TouchPhase::Moved) {
        setGlobalTimeScale(_drag.move(touch->previous.x / _screen.width(), x));
    } else if (touch->phase == TouchPhase::Ended) {
        setGlobalTimeScale(1);
        if (_drag.end(x, runtime().time()))
            skipToNextCard();
    }
}

void MatchShow::skipToNextCard() {
    int passed = 0;
    // The first labels stand at 0.3, 4.1 and 7.9 seconds. At position 5 two have passed, so play
    // goes on from card 3. Once the last label, at 24.6, has passed, the skip leads to the reward;
    // before 0.3 it does nothing.
    while (passed < LAST_CARD_LABEL && cardTime(passed + 1) < _gTimeline.position())
        ++passed;
    if (passed == LAST_CARD_LABEL)
        skipAllCards();
    else if (passed > 0)
        _gTimeline.playFrom(cardLabel(passed + 1));
}

void MatchShow::skipAllCards() {
    setGlobalTimeScale(1);
    _gTimeline.playFrom(LABEL_REWARD);
}

void MatchShow::stopListening() {
    _touches.cancel();
    setGlobalTimeScale(1);
}

} // namespace quorvane
