#pragma once

#include "engine/display/Container.h"

namespace quorvane {

class CtMiniGame;
class Scene;

/// The layer of the round screen in which its minigame runs: explains the game the first time, starts it, and credits
/// the coins found in it.
class MiniGameHost final : public engine::Container {
public:
    /// Carries the stars won. The minigame is gone by then, while a coin may still be in the air.
    static constexpr engine::Event<int> FINISHED{"event-help-finished"};

    explicit MiniGameHost(Scene& scene) : _scene(scene) {}

    void play(const CtMiniGame& kind);

private:
    void reallyStartMiniGame(const CtMiniGame& kind);
    void coinFound(engine::DisplayObject* coin);
    void flyCoin(engine::DisplayObject& coin, engine::Point target, double side);

    Scene& _scene;
};

} // namespace quorvane
