#pragma once

#include "part/profile/ProfileLayout.h"
#include "scene/Scene.h"

namespace quorvane {

class BombsDisplay;
class BubbleButton;
class CoinsDisplay;

/// The player's own page: the avatar in its ring of belts, the counters, and the ways to the editor, the achievements
/// and the community's questions. It also decides whether the player is a corrector.
class ProfileScene final : public Scene {
public:
    static constexpr const char* NAME = "ProfileScene";
    static constexpr int ID = 16;

protected:
    void initScene() override;

private:
    void addIdentityLine();
    void addRing();
    void addAvatarZone(double radius);
    BubbleButton& addBubble(const char* labelKey, engine::Point place);
    void addCounters();
    void addRefreshButton();
    /// Makes a control lead somewhere, except while a transition runs.
    void link(DisplayObject& control, std::function<void()> go);
    /// Shows a question and runs `yes` if the player agrees.
    void confirm(const char* textKey, double height, std::function<void()> yes);

    void testForCorrector();
    void admitIfCorrector(bool playsWell);
    void showCorrectorHint();

    void goBuyCoins();
    void refreshFromServer();
    void writeToSupport();

    ProfileLayout _layout;
    CoinsDisplay* _coins = nullptr;
    BombsDisplay* _bombs = nullptr;
    std::vector<double> _successRates;
};

} // namespace quorvane
