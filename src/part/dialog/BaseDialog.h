#pragma once

#include "engine/display/Container.h"

#include <limits>

namespace engine {
class SlicedImage;
}

namespace quorvane {

class Assets;
class SButton;

/// The base of everything that slides over a screen. A dialog is made for one use: its maker gives it a size and a
/// place and shows it with appear(); it draws itself when it reaches the stage, reports through events, and disposes
/// itself once it has disappeared.
class BaseDialog : public engine::Container {
public:
    explicit BaseDialog(Assets& assetService) : assets(assetService) {}

    /// Slides the dialog in on top of `parent`, by default over a veil that blocks the touches below.
    template <class Dialog>
    static Dialog& appear(std::unique_ptr<Dialog> dialog, engine::Container& parent, bool withOverlay = true) {
        Dialog& shown = *dialog;
        enter(std::move(dialog), parent, withOverlay);
        return shown;
    }

    /// Sets the size and the top edge.
    void place(double width, double height, double top);

    /// Gives the back key back, stops taking touches and fades away. Safe to repeat.
    virtual void disappear();
    bool isDisappearing() const { return _isDisappearing; }

    /// The size, to be set before the dialog is shown.
    double setW = std::numeric_limits<double>::quiet_NaN();
    double setH = std::numeric_limits<double>::quiet_NaN();
    /// Counts only if it is true both when the dialog is shown and at the first tap on the veil.
    bool closeOnOverlayClick = true;

protected:
    /// Builds the content, once; an override calls this first.
    virtual void draw();
    void drawBackground();
    void drawCloseBtn();
    /// The tick in the lower right corner.
    SButton& drawOkBtn(std::function<void()> handler);
    /// A heading along the top edge, clear of the close button. Returns the y of its lower edge.
    double drawTitle(const std::string& title);
    /// Keeps content as wide as the dialog from covering the background's outline.
    static void clipToOutline(engine::Container& content);
    /// What the close button and a tap on the veil do.
    virtual void close() { disappear(); }
    /// Runs when the dialog has faded away, and disposes it.
    virtual void removeHandler() { dispose(); }

    /// Takes the active screen's back key until giveBackKeyBack() or disappear().
    void takeBackKey(std::function<void()> handler);
    void giveBackKeyBack() { _backKey.cancel(); }

    void onFirstAddedToStage() final { draw(); }
    void onDispose() override;

    Assets& assets;
    engine::SlicedImage* background = nullptr;
    engine::Ref<engine::DisplayObject> overlay;

private:
    static void enter(std::unique_ptr<BaseDialog> dialog, engine::Container& parent, bool withOverlay);
    std::unique_ptr<engine::DisplayObject> defaultOverlayFactory();
    void overlayClickHandler();

    engine::Subscription _backKey;
    engine::Subscription _overlayTouches;
    bool _isDisappearing = false;
};

} // namespace quorvane
