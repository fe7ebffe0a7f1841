#pragma once

#include "scene/Scene.h"
#include "scene/TitleScene.h"

namespace quorvane {

class AchievementRenderer;

/// Lists the achievement categories, each with the tier that the player holds and the way to the next.
class AchievementScene final : public Scene {
public:
    static constexpr const char* NAME = "AchievementScene";
    static constexpr int ID = 30;

    /// Where back leads.
    std::string previousScreen = TitleScene::NAME;

protected:
    void initScene() override;

private:
    void showAllRows();

    std::vector<engine::Ref<AchievementRenderer>> _rows;
};

} // namespace quorvane
