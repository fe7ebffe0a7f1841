#pragma once

#include "core/Game.h"
#include "part/dialog/TextDialog.h"
#include "utils/PositionSetter.h"

namespace quorvane {

class FHeader;

/// The base of every screen. A screen declares a `NAME` equal to its class name and an `ID`, which is part of stored
/// data, and builds itself in initScene().
class Scene : public engine::Screen {
public:
    Scene();

    /// Shows the wait indicator, which blocks touches, unless it is there already.
    void showWait();
    void clearWait();
    /// True until the wait indicator has faded away.
    bool isWaiting() const;

    /// The default height is 450 design units.
    ErrorDialog& showError(const std::string& text, double height = -1);

    /// Makes a dialog as wide as the stage and shows it over this screen, centred vertically.
    template <class Dialog, class... Args>
    Dialog& showDialog(double height, Args&&... args) {
        auto dialog = std::make_unique<Dialog>(std::forward<Args>(args)...);
        dialog->place(stageWidth, height, wholeHalf(stageHeight - height));
        return BaseDialog::appear(std::move(dialog), *this);
    }

    const double stageWidth;
    const double stageHeight;
    const double gfxScale;
    const double scaleFromSet;
    PositionSetter& positionSetter;

protected:
    /// Runs once, when the screen is first shown and before showScreen() returns.
    virtual void initScene() {}

    /// Sets what the back key does; it is ignored while a transition runs.
    void setBackHandler(std::function<void()> handler);
    /// Adds the title band, with a back arrow that does what setBackHandler(back) makes the back key do.
    FHeader& addHeader(const std::string& title, std::function<void()> back);

    Game& game;
    const double scaleFromSetWidth;

private:
    void onFirstAddedToStage() final { initScene(); }
};

} // namespace quorvane
