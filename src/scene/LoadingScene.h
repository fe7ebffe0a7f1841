#pragma once

#include "engine/display/Image.h"
#include "scene/Scene.h"

namespace quorvane {

/// The second loading screen: opens the question store and loads the large sheets and the fonts behind a growing
/// picture, then goes on to the question update when one is due, and otherwise to the title menu.
class LoadingScene final : public Scene {
public:
    static constexpr const char* NAME = "LoadingScene";
    static constexpr int ID = 11;

protected:
    void initScene() override;

private:
    void showPicture();
    void growTo(double scale);
    void showProgress(double ratio);
    void handOver();
    bool isUpdateDue() const;

    engine::Image* _backgroundImage = nullptr;
    double _targetScale = 1;
};

} // namespace quorvane
