/*
 * Runs the frame clock and touch handling of a minigame and reports its result through FINISHED.
 * init() must come first, since it sets the area, host and assets that the other methods use. A
 * normal game then goes through runClock(), stopPlay() and showEndDialog(), while Escape skips the
 * dialog.
 */
#include "minigame/BaseMiniGame.h"

#include "core/Assets.h"
#include "core/IGame.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "minigame/MinigameEndDialog.h"
#include "minigame/Scoring.h"

#include <cmath>

namespace quorvane {
namespace {

constexpr double END_DIALOG_HEIGHT = 900;

} // namespace

void BaseMiniGame::init(double width, double height, IGame& root) {
    setW = width;
    setH = height;
    game = &root;
    assets = &root.assets();
    engine::stage().on(engine::Stage::KEY_DOWN, *this, [this](const engine::KeyEvent& event) {
        if (event.key != engine::KeyCode::Escape)
            return;
        event.used = true;
        // Leaving by Escape reports a fixed result, whatever the clock shows.
        dispatchFinishedEvent({.time = 1, .stars = 1});
    });
}

void BaseMiniGame::runClock(std::function<void(double)> step) {
    _clock = onEnterFrame([this, step = std::move(step)](double seconds) {
        // The time moves on first, so `step` sees it with the current frame included.
        time += seconds;
        step(seconds);
    });
}

void BaseMiniGame::listenToTouches(std::function<void(const engine::TouchEvent&)> handler) {
    _touches = on(TOUCH, *this, std::move(handler));
}

void BaseMiniGame::stopPlay() {
    _clock.cancel();
    _touches.cancel();
}

void BaseMiniGame::showEndDialog(std::optional<std::string> data) {
    // The result is fixed here and captured by value, so the dialog and FINISHED report the same
    // time and stars. The clock is not stopped here; that is the work of stopPlay().
    const MiniGameResult result{&_kind, time, starsForTime(_kind, time), std::move(data)};
    auto dialog = std::make_unique<MinigameEndDialog>(result, *assets);
    const double height = END_DIALOG_HEIGHT * Assets::gfxScale;
    dialog->place(setW, height, std::trunc((setH - height) / 2));
    // The plain pointer is taken before the dialog's ownership moves to appear() below.
    dialog->once(COMPLETE, *this, [this, result, shown = dialog.get()] {
        shown->disappear();
        dispatchFinishedEvent(result);
    });
    BaseDialog::appear(std::move(dialog), *this);
}

engine::Image& BaseMiniGame::addImage(const std::string& textureName, double width) {
    auto& image = add<engine::Image>(assets->getTextureFromAtlas(textureName));
    image.scaleToWidth(width);
    return image;
}

} // namespace quorvane
