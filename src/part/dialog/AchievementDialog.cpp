/*
 * Builds a popup for one achievement: two star bursts, a background, a title, the achievement's
 * row and up to two buttons. The content is made in draw(), when the dialog reaches the stage.
 * Sharing opens a wait dialog over this one and leaves this one open, whatever the reply. The ways
 * out differ in their event: close() dispatches EVENT_CANCEL, while showAll(), if the active
 * screen may be left, dispatches EVENT_SHOW_ALL. Both end in disappear(), which removes the stars
 * before the base class fades the rest.
 */
#include "part/dialog/AchievementDialog.h"

#include "core/Assets.h"
#include "core/LocalKey.h"
#include "engine/text/TextField.h"
#include "game/effects/StarParticles.h"
#include "multiplayer/FacebookService.h"
#include "part/announcement/SmallInfoAnnouncement.h"
#include "part/dialog/WaitDialog.h"
#include "part/renderer/AchievementRenderer.h"
#include "scene/AchievementScene.h"
#include "scene/GameScene.h"
#include "scene/ShopScene.h"
#include "scene/UpdateScene.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double TITLE_TOP = 50;
constexpr double TITLE_HEIGHT = 130;
constexpr double ROW_BELOW_TITLE = 100;
constexpr double BUTTON_WIDTH_SHARE = 0.4;
constexpr double BUTTON_HEIGHT = 140;
constexpr double BUTTON_GAP = 40;
constexpr double BOTTOM_MARGIN = 70;
constexpr double ERROR_HEIGHT = 450;

constexpr double STARS_PER_SECOND = 70;
constexpr double STAR_SECONDS = 1;
constexpr double HALF_TURN = 3.14;

// Compared as exact text with the failure reason in share(); a reason worded differently is shown
// to the player as an error.
constexpr const char* CANCELLED_REASON = "User cancelled";

/// Leaving these screens would lose a round, a purchase or a download.
bool mayLeaveActiveScreen() {
    const std::string& screen = Game::getInstance().activeScreenName();
    return screen != GameScene::NAME && screen != ShopScene::NAME && screen != UpdateScene::NAME;
}

// Works on a copy of the button's present style, so whatever is not assigned here stays as the
// theme prepared it.
void paintInSocialBlue(SkinnedButton& button, Assets& assets) {
    ButtonStyle style = button.style();
    style.normal = assets.getScale9Texture(Key::skin9_fb_blue);
    style.pressed = {};
    style.labelFormat.color = 0xFFFFFF;
    style.labelFormat.bold = true;
    button.setStyle(std::move(style));
}

} // namespace

void AchievementDialog::draw() {
    BaseDialog::draw();
    const double scale = Assets::gfxScale;
    // Added ahead of the background, so the stars lie behind it. One emitter sits at the top edge
    // and the other at the bottom edge, with start angles half a turn apart.
    _stars = {addStars(0, HALF_TURN), addStars(setH, 0)};
    drawBackground();

    auto& title = add<TextField>(0.7 * setW, TITLE_HEIGHT * scale, Game::text(LocalKey::NEW_ACHIEVEMENT),
                                 QuorvaneTheme::semibold(QuorvaneTheme::bigFontSize));
    title.setPosition(wholeHalf(setW - title.width()), TITLE_TOP * scale);
    auto& row = add<AchievementRenderer>(_item, setW);
    row.initStandalone();
    clipToOutline(row);
    // Measured from the title once it is placed: at scale 1 the title ends at 50 + 130 = 180 and
    // the row starts at 280.
    row.setY(title.bounds().bottom() + ROW_BELOW_TITLE * scale);
    addButtons();
    drawCloseBtn();
}

StarParticles& AchievementDialog::addStars(double y, double startAngle) {
    auto& stars = add<StarParticles>(assets, STARS_PER_SECOND);
    stars.emitterY = y;
    stars.SCATTER_X = setW;
    stars.SCATTER_Y = -20 * Assets::gfxScale;
    stars.START_ANGLE = startAngle;
    stars.ANGLE_VAR = HALF_TURN;
    stars.SPEED_VAR *= 2;
    stars.PARTICLE_START_SCALE = 0.6;
    stars.PARTICLE_SCALE_INC = -0.1;
    stars.PARTICLE_MAX_SCALE = 2;
    stars.PARTICLE_SPEED_DEC = 0.5;
    stars.start(STAR_SECONDS);
    return stars;
}

void AchievementDialog::addButtons() {
    const double scale = Assets::gfxScale;
    const double width = std::trunc(BUTTON_WIDTH_SHARE * setW);
    const auto addButton = [&](const char* labelKey, double x) -> SkinnedButton& {
        SkinnedButton& button = addChild(QuorvaneTheme::prepareBtn(0, 0.9 * width));
        button.setLabel(Game::text(labelKey));
        button.setSize(width, BUTTON_HEIGHT * scale);
        button.setPosition(x, setH - (BUTTON_HEIGHT + BOTTOM_MARGIN) * scale);
        return button;
    };

    // The share button keeps its place on the left when the show-all button beside it is left out.
    const double gap = BUTTON_GAP * scale;
    // The left one of a centred pair. With setW 1000 and scale 1 a button is 400 wide and the gap
    // 40, so the pair takes 840 and starts at 80; the second button runs from 520 to 920, again 80
    // from the edge.
    SkinnedButton& shareButton = addButton(LocalKey::FB_SHARE, wholeHalf(setW - (2 * width + gap)));
    paintInSocialBlue(shareButton, assets);
    shareButton.on(TRIGGERED, *this, [this] { share(); });
    if (mayLeaveActiveScreen())
        addButton(LocalKey::SHOW_ALL_ACHIEVEMENTS, wholeHalf(setW + gap)).on(TRIGGERED, *this, [this] { showAll(); });
}

void AchievementDialog::share() {
    WaitDialog& wait = appear(std::make_unique<WaitDialog>(assets), *parent());
    // Uses nothing of this dialog, so the toast does not depend on the dialog still being there.
    const auto shared = [&wait] {
        wait.disappear();
        SmallInfoAnnouncement::toast(Game::text(LocalKey::SHARE_SUCCESSFUL));
    };
    // Holds a Ref because this dialog may be disposed before the reply comes. An absent reason and
    // a cancellation end quietly.
    const auto failed = [&wait, self = Ref(*this)](const SocialReason& reason) {
        wait.disappear();
        if (self && reason && *reason != CANCELLED_REASON)
            self->showShareError(*reason);
    };
    Game::getInstance().fb().shareAchievement(_item.name, _item.description, {wait, shared}, {wait, failed});
}

void AchievementDialog::showShareError(const std::string& reason) {
    auto error = std::make_unique<ErrorDialog>(reason, assets);
    const double height = ERROR_HEIGHT * Assets::gfxScale;
    error->place(setW, height, wholeHalf(QuorvaneTheme::stageHeight - height));
    appear(std::move(error), *parent());
}

void AchievementDialog::showAll() {
    // The dialog outlives screens: a round may have begun under it since its buttons were chosen.
    if (!mayLeaveActiveScreen())
        return close();
    // Does not go through close(), which would dispatch EVENT_CANCEL as well.
    dispatch(EVENT_SHOW_ALL);
    disappear();
    Game::getInstance().show<AchievementScene>();
}

// The base close() calls the virtual disappear(), so the stars are removed on this way out too.
void AchievementDialog::close() {
    dispatch(EVENT_CANCEL);
    BaseDialog::close();
}

// The refs are tested because the dialog may disappear before draw() has filled them, or be told
// to disappear twice.
void AchievementDialog::disappear() {
    for (const Ref<StarParticles>& stars : _stars)
        if (stars)
            stars->dispose();
    BaseDialog::disappear();
}

} // namespace quorvane
