#pragma once

#include "minigame/ArrowPad.h"
#include "minigame/BaseMiniGame.h"
#include "minigame/games/crossroad/Traffic.h"

namespace quorvane {

class BrainShards;
class CornerText;
class RoadView;

/// The player steers a brain across four lanes of traffic to the marker beyond them. A car sends it back to the start.
class CrossRoadGame final : public BaseMiniGame {
public:
    CrossRoadGame() : BaseMiniGame(CtMiniGame::CROSS_ROAD) {}

    void init(double width, double height, IGame& root) override;

private:
    void start() override;
    void onTouch(const engine::TouchEvent& event);
    void move(Heading heading);
    void step(double seconds);
    void showOfferedCoin();
    void carryCoin(double seconds);
    void knockBack();
    void repeatHeldArrow();
    engine::Point brainTarget() const;

    std::optional<RoadField> _field;
    std::optional<Traffic> _traffic;
    /// Where the brain stands or is gliding to.
    Cell _place = RoadField::START;
    /// The touches that hold the side arrows down.
    std::optional<int> _leftTouch;
    std::optional<int> _rightTouch;
    double _lastSideStepTime = 0;

    RoadView* _road = nullptr;
    engine::Image* _finishMarker = nullptr;
    engine::Image* _brain = nullptr;
    /// The picture of the coin on offer, until it is taken or gone.
    engine::Ref<engine::DisplayObject> _coin;
    int _coinsShown = 0;
    ArrowPad* _arrows = nullptr;
    CornerText* _clockText = nullptr;
    BrainShards* _shards = nullptr;
};

} // namespace quorvane
