#pragma once

#include "minigame/BaseMiniGame.h"
#include "minigame/games/matchsame/Deal.h"

namespace quorvane {

class CornerText;
class MatchCard;

/// Five rounds against the clock, in each of which the player taps the one tile that stands on both cards.
class MatchSameGame final : public BaseMiniGame {
public:
    static constexpr int NUM_ROUNDS = 5;

    MatchSameGame() : BaseMiniGame(CtMiniGame::MATCH_SAME) {}

    void init(double width, double height, IGame& root) override;

private:
    void start() override;
    void nextRound();
    MatchCard& addCard(const Deal::Card& dealt, double top, double penaltySeconds);
    void offerCoin(engine::DisplayObject& coin);
    void showAnswer(double seconds);
    void endRound();
    void finish();

    int _round = 0;
    int _rightAnswers = 0;
    bool _hasOfferedCoin = false;
    Deal _deal;
    engine::Ref<MatchCard> _upper;
    engine::Ref<MatchCard> _lower;
    CornerText* _roundText = nullptr;
    CornerText* _clockText = nullptr;
    engine::Subscription _coinTouches;
};

} // namespace quorvane
