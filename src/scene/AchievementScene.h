#pragma once

#include "scene/Scene.h"

namespace quorvane {

/// Lists the achievement categories, each with the tier that the player holds and the way to the next.
class AchievementScene final : public Scene {
public:
    static constexpr const char* NAME = "AchievementScene";
    static constexpr int ID = 30;

    /// Where back leads.
    std::string previousScreen = "TitleScene";

protected:
    void initScene() override;
};

} // namespace quorvane
