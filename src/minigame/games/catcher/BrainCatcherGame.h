#pragma once

#include "minigame/BaseMiniGame.h"

namespace quorvane {

class ArrowButton;
class BrainEmitter;
class BrainShards;
class CatchContainer;
class EmitItem;
class WaterSplash;

/// Brains rain from the top of the screen; the player slides a container along the ground to catch ten of them.
class BrainCatcherGame final : public BaseMiniGame {
public:
    static constexpr int NUM_CATCHES = 10;

    BrainCatcherGame() : BaseMiniGame(CtMiniGame::CATCH_BRAIN) {}

    void init(double width, double height, IGame& root) override;

private:
    void start() override;
    void addArrows();
    void offerCoin();
    void dropCoin(double seconds);
    void brainOnGround(EmitItem& brain);
    void catchBrain(EmitItem& brain);
    void finish();

    double _groundY = 0;
    engine::Container* _landscape = nullptr;
    ArrowButton* _leftArrow = nullptr;
    ArrowButton* _rightArrow = nullptr;
    CatchContainer* _container = nullptr;
    BrainEmitter* _emitter = nullptr;
    WaterSplash* _splash = nullptr;
    BrainShards* _shards = nullptr;
    /// While it falls.
    engine::Ref<engine::DisplayObject> _coin;
};

} // namespace quorvane
