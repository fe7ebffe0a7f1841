#pragma once

#include "scene/Scene.h"

namespace engine {
class Quad;
}

namespace quorvane {

/// The first screen of every run: loads the settings and the small files behind a progress bar, finishes a social
/// login that the last run left open, starts the services, and dispatches COMPLETE to go on to the login screen.
class LoadingScene2 final : public Scene {
public:
    static constexpr const char* NAME = "LoadingScene2";
    static constexpr int ID = 12;

    LoadingScene2();

protected:
    void initScene() override;

private:
    void resumeSocialLogin();
    void logInToBackend(const std::string& socialUserId);
    void continueLoading();
    void showProgress(double ratio);
    void handOver();

    engine::Quad* _progressQuad = nullptr;
    bool _loading = false;
};

} // namespace quorvane
