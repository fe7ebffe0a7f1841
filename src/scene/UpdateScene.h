#pragma once

#include "network/QuestionUpdate.h"
#include "scene/Scene.h"

namespace engine {
class SkinnedButton;
}

namespace quorvane {

class WaitDialog;
class WaitImages;

/// Keeps the player company while the packs and questions are updated, and lets them cancel a slow download. Whether
/// the update finishes, fails or is cancelled, `nextScreen` follows. The back key does nothing.
class UpdateScene final : public Scene {
public:
    static constexpr const char* NAME = "UpdateScene";
    static constexpr int ID = 21;

    /// May be set right after the screen has been shown.
    std::string nextScreen = TITLE_SCREEN;

private:
    static constexpr const char* TITLE_SCREEN = "TitleScene";

    void initScene() override;
    void onDispose() override;
    void addCancelButton();
    void followUpdate();

    void showStatus(const std::string& text);
    void onFailed(const FaultReason& reason);
    /// Stops the update and everything that shows it running.
    void wrapUp();
    void end();

    QuestionUpdate _update{game};
    /// Owns what must stop with the update.
    engine::Scope _running;
    engine::Subscription _pendingStatus;
    engine::DisplayObject* _brain = nullptr;
    WaitImages* _waitImages = nullptr;
    engine::Ref<WaitDialog> _waitDialog;
    engine::SkinnedButton* _cancelButton = nullptr;
};

} // namespace quorvane
