/*
 * Runs the question update behind a waiting screen and then moves on to `nextScreen`. The scene
 * first builds its picture, dialog and cancel button, then subscribes to the update, and only then
 * starts it after a short delay. The listeners and delays that belong to the running update hang
 * on `_running`. Finishing, cancelling and failing all pass through wrapUp(), which resets that
 * scope, so a late event cannot end the scene a second time. What has to happen after that point
 * is tied to the scene itself.
 */
#include "scene/UpdateScene.h"

#include "core/Assets.h"
#include "core/LocalKey.h"
#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"
#include "nat/INative.h"
#include "part/WaitImages.h"
#include "part/dialog/WaitDialog.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double START_DELAY_SECONDS = 0.2;
constexpr double WAIT_IMAGES_DELAY_SECONDS = 1.2;
constexpr double STATUS_DELAY_SECONDS = 0.4;
constexpr double ERROR_DELAY_SECONDS = 0.4;
constexpr double LEAVE_DELAY_SECONDS = 1;
constexpr double CANCEL_BOTTOM_MARGIN = 80;

} // namespace

void UpdateScene::initScene() {
    _brain = &add<Image>(game.assets().getTexure(Key::loadingBrain));
    _brain->scaleToWidth(game.assets().bigBrainWidth());
    _brain->setPosition((stageWidth - _brain->width()) / 2, 0.35 * stageHeight);

    _waitImages = &add<WaitImages>(game.assets(), stageWidth, stageHeight);
    // The brain bridges the time until the pictures are up; end() fades it back in before the
    // scene is left.
    _waitImages->on(WaitImages::SHOWN, *this, [this] { tween(*_brain, 0.5).alpha(0); });
    _waitImages->startAfter(WAIT_IMAGES_DELAY_SECONDS);

    _waitDialog = BaseDialog::appear(std::make_unique<WaitDialog>(game.assets()), *this, false);
    addCancelButton();

    game.nativeInterface().sleepModeEnabled(false);
    followUpdate();
    // By now the listeners are attached, so no event of the update can be missed. Resetting
    // `_running` within the delay keeps the update from starting at all.
    delayedCall(_running, START_DELAY_SECONDS, [this] { _update.start(); });
}

void UpdateScene::onDispose() {
    _update.stop();
    _running.reset();
    // Pairs with the call in initScene(), whichever way the scene is left.
    game.nativeInterface().sleepModeEnabled(true);
}

void UpdateScene::addCancelButton() {
    const double width = std::trunc(0.4 * stageWidth);
    _cancelButton = &addChild(QuorvaneTheme::prepareBtn(0, 0.9 * width));
    _cancelButton->setLabel(Game::text(LocalKey::CANCEL));
    _cancelButton->setWidth(width);
    _cancelButton->setPosition(wholeHalf(stageWidth - width),
                               std::trunc(stageHeight - _cancelButton->height() - CANCEL_BOTTOM_MARGIN * gfxScale));
    // There is nothing to cancel until PACKS_STORED arrives, which shows and enables the button.
    _cancelButton->setVisible(false);
    _cancelButton->setEnabled(false);
    _cancelButton->on(TRIGGERED, _running, [this] {
        // If cancel() answers false, the scene stays and waits for FINISHED or FAILED.
        if (_update.cancel())
            end();
    });
}

void UpdateScene::followUpdate() {
    _update.on(QuestionUpdate::STATUS, _running, [this](const std::string& text) { showStatus(text); });
    _update.on(QuestionUpdate::PACKS_STORED, _running, [this] {
        _cancelButton->setVisible(true);
        _cancelButton->setEnabled(true);
        tween(*_cancelButton, 1).alpha(0).from();
    });
    _update.on(QuestionUpdate::REQUEST_OPEN, _running, [this](bool open) { _cancelButton->setEnabled(open); });
    _update.on(QuestionUpdate::FINISHED, _running, [this] { end(); });
    _update.on(QuestionUpdate::FAILED, _running, [this](const FaultReason& reason) { onFailed(reason); });
    // A store call without a failure callback never answers when it fails, and nothing else leads off this screen.
    runtime().on(Runtime::UNCAUGHT_ERROR, _running, [this] { end(); });
}

void UpdateScene::showStatus(const std::string& text) {
    // Only a text that stands for 0.4 s is shown. With texts at 0 s and 0.3 s, the first is
    // dropped and the second appears at 0.7 s.
    _pendingStatus.cancel();
    _pendingStatus = delayedCall(_running, STATUS_DELAY_SECONDS, [this, text] { _waitDialog->setText(text); });
}

void UpdateScene::onFailed(const FaultReason& reason) {
    wrapUp();
    const std::string text = Game::text(LocalKey::UPDATE_QUESTIONS_FAILED) + " (" + reason.message + ")";
    // wrapUp() has just reset `_running`, so this delay must hang on the scene or the error would
    // go with the update.
    delayedCall(*this, ERROR_DELAY_SECONDS, [this, text] {
        ErrorDialog& dialog = showError(text);
        dialog.closeOnOverlayClick = false;
        dialog.on(COMPLETE, *this, [this] { end(); });
    });
}

void UpdateScene::wrapUp() {
    _update.stop();
    _running.reset();
    // After a failure wrapUp() runs twice, here and again through end(), and the dialog may be
    // gone the second time.
    if (_waitDialog)
        _waitDialog->disappear();
    _waitImages->stop();
    tween(*_cancelButton, 0.3).alpha(0);
}

void UpdateScene::end() {
    wrapUp();
    tween(*_brain, 0.7).alpha(1).delay(0.7);
    delayedCall(*this, LEAVE_DELAY_SECONDS, [this] {
        if (nextScreen == TITLE_SCREEN)
            game.skipNextTransition();
        game.showScreen(nextScreen);
    });
}

} // namespace quorvane
