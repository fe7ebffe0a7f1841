#pragma once

#include "scene/TitleScene.h"

namespace quorvane {

class BombsDisplay;
class CoinsDisplay;
struct BombPack;

/// Shows the player's coins and bombs, and sells bombs for coins.
class CoinsScene final : public Scene {
public:
    static constexpr const char* NAME = "CoinsScene";
    static constexpr int ID = 2;

    /// Hide a counter until the screen has slid in, for an opener whose own counters stay on view meanwhile.
    void startWithHidenCoins();
    void startWithHidenBombs();

    /// Where the way back leads.
    std::string previousScreen = TitleScene::NAME;

protected:
    void initScene() override;

private:
    // Each adds a block to the page at `top`, and returns its bottom edge.
    double addCounters(engine::Container& page, double top);
    double addInfo(engine::Container& page, double top);
    double addBombGroup(engine::Container& page, double top);

    void buyBombs(const BombPack& pack);

    CoinsDisplay* _coinsDisplay = nullptr;
    BombsDisplay* _bombsDisplay = nullptr;
};

} // namespace quorvane
