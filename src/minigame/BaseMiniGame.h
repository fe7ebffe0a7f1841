#pragma once

#include "engine/display/Container.h"
#include "minigame/MiniGameResult.h"

namespace engine {
class Image;
}

namespace quorvane {

class Assets;
class IGame;

/// What the four minigames share: the clock, the way out through the end dialog, and Escape. A host makes a game with
/// CtMiniGame::game_class(), adds it to its screen, calls init(), and disposes it on FINISHED. A game is used once.
class BaseMiniGame : public engine::Container {
public:
    static constexpr engine::Event<MiniGameResult> FINISHED{"event-minigame-finished"};
    /// At most once a game. The coin's image is still inside the game, placed by its top-left corner, and the host may
    /// take it over.
    static constexpr engine::Event<engine::DisplayObject*> FOUND_COIN{"event-mcoin-found"};

    /// Builds the board over an area of that size and starts the game.
    virtual void init(double width, double height, IGame& root);

protected:
    explicit BaseMiniGame(const CtMiniGame& kind) : _kind(kind) {}

    virtual void start() {}
    void dispatchFinishedEvent(const MiniGameResult& result) { dispatch(FINISHED, result); }

    /// Runs the clock and calls `step` after it on every frame, with the frame's length in seconds, until stopPlay().
    void runClock(std::function<void(double)> step);
    /// Calls `handler` for every touch event inside the game, until stopPlay().
    void listenToTouches(std::function<void(const engine::TouchEvent&)> handler);
    void stopPlay();
    /// Awards the stars for the time on the clock. FINISHED follows when the player leaves the dialog.
    void showEndDialog(std::optional<std::string> data = std::nullopt);

    /// Adds a picture of the atlases on top, as high as its proportions make it.
    engine::Image& addImage(const std::string& textureName, double width);

    double setW = 0;
    double setH = 0;
    IGame* game = nullptr;
    Assets* assets = nullptr;
    /// Seconds of play.
    double time = 0;

private:
    const CtMiniGame& _kind;
    engine::Subscription _clock;
    engine::Subscription _touches;
};

} // namespace quorvane
