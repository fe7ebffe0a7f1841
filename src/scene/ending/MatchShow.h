#pragma once

#include "engine/display/Container.h"
#include "engine/motion/Timeline.h"
#include "game/Bout.h"
#include "game/GamePackage.h"
#include "scene/ending/TimeDrag.h"

namespace quorvane {

class BoxingRing;
class ScorePosters;

/// Directs the match on one timeline, from the first card through the posters and the referee to the moment of the
/// reward, and lets the player tap and drag through it. Its user adds what happens from that moment on.
class MatchShow {
public:
    static constexpr const char* LABEL_CARD_NUM = "cardNum";
    static constexpr const char* LABEL_REWARD = "reward";

    /// Touches are taken on `screen`, with which the show ends.
    explicit MatchShow(engine::Container& screen);

    void fillTimeline(BoxingRing& ring, ScorePosters& posters, const GamePackage& round, const Bout& bout,
                      const std::vector<int>& opponentAvatar);

    engine::Timeline& timeline() { return _gTimeline; }
    /// The time at which a card, counted from 1, starts to slide in; card 7 is the posters.
    double cardTime(int number) const;
    double rewardTime() const { return _gTimeline.labelTime(LABEL_REWARD); }
    bool hasReachedReward() const { return _phase == PHASE_REWARDS_BEFORE_COIN; }

    void skipAllCards();
    /// Leaves touches to somebody else, at normal speed.
    void stopListening();

private:
    enum Phase { PHASE_CARDS, PHASE_REWARDS_BEFORE_COIN };

    void touchHandler(const engine::TouchEvent& event);
    void skipToNextCard();

    engine::Container& _screen;
    engine::Timeline _gTimeline;
    TimeDrag _drag;
    engine::Subscription _touches;
    Phase _phase = PHASE_CARDS;
};

} // namespace quorvane
