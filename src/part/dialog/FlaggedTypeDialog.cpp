/*
 * Offers three stacked buttons, one for each kind of flaw, and turns a tap into a single event
 * that carries the kind. Each button leads to `pick`, which may first open an explanation over the
 * scene, then dispatches and sends the dialog away. A kind has an explanation only if its button
 * was given a text key, and that key also decides whether the dialog lingers.
 */
#include "part/dialog/FlaggedTypeDialog.h"

#include "core/Assets.h"
#include "engine/runtime/Runtime.h"
#include "scene/Scene.h"
#include "theme/QuorvaneTheme.h"

namespace quorvane {
namespace {

constexpr double LINGER_SECONDS = 0.3;

// Design lengths.
constexpr double MARGIN = 120;
constexpr double FIRST_BUTTON_TOP = 170;
constexpr double BUTTON_HEIGHT = 140;
// With this pitch the buttons start at 170, 340 and 510, so the last ends at 650 of the 720 units
// of `HEIGHT`; a fourth would not fit.
constexpr double BUTTON_PITCH = 170;
constexpr double EXPLANATION_HEIGHT = 500;

} // namespace

FlaggedTypeDialog::FlaggedTypeDialog(Scene& scene, Assets& assetService) : BaseDialog(assetService), _scene(scene) {
    // Without this a tap beside the dialog could end it with no kind reported.
    closeOnOverlayClick = false;
}

void FlaggedTypeDialog::draw() {
    BaseDialog::draw();
    drawBackground();
    drawTitle(Game::text(LocalKey::CHOOSE_FLAGGED_TYPE));

    const double unit = Assets::gfxScale;
    double top = FIRST_BUTTON_TOP * unit;
    const auto addKind = [&](const Ct_FlaggedTypeVO& kind, const char* explanationKey) {
        auto& button = addChild(QuorvaneTheme::prepareBtn());
        button.setLabel(Game::text(kind.langKey));
        button.setSize(setW - 2 * MARGIN * unit, BUTTON_HEIGHT * unit);
        button.setPosition(MARGIN * unit, top);
        // The handler keeps a reference to `kind`, so `addKind` may only be given objects that
        // outlive the dialog, like the static kinds below.
        button.on(TRIGGERED, *this, [this, &kind, explanationKey] { pick(kind, explanationKey); });
        top += BUTTON_PITCH * unit;
    };
    addKind(Ct_FlaggedTypeVO::TYPO, nullptr);
    addKind(Ct_FlaggedTypeVO::ERROR, LocalKey::FLAGGED_TYPE_ERROR_MESSAGE);
    addKind(Ct_FlaggedTypeVO::OTHER, LocalKey::FLAGGED_TYPE_OTHER_MESSAGE);
}

void FlaggedTypeDialog::pick(const Ct_FlaggedTypeVO& kind, const char* explanationKey) {
    if (explanationKey)
        _scene.showDialog<TextDialog>(EXPLANATION_HEIGHT * Assets::gfxScale, Game::text(explanationKey), assets);
    dispatch(FLAGGED_TYPE_PICKED, kind);
    if (explanationKey)
        engine::delayedCall(*this, LINGER_SECONDS, [this] { disappear(); });
    else
        disappear();
}

} // namespace quorvane
