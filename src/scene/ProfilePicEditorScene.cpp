/*
 * Edits a live AvatarRenderer: the arrows shift its parts, and a bought premium set replaces the
 * whole renderer. Handlers therefore reach it through _avatar at the moment of the event instead
 * of keeping a reference. The name stays in the input field until leave accepts it, stores it with
 * the outfit and shows ProfileScene.
 */
#include "scene/ProfilePicEditorScene.h"

#include "core/Assets.h"
#include "core/LocalKey.h"
#include "engine/controls/TextInput.h"
#include "engine/runtime/Unicode.h"
#include "flx/UserProxy.h"
#include "game/PlayerName.h"
#include "game/effects/StarParticles.h"
#include "part/FHeader.h"
#include "part/InputStyle.h"
#include "part/avatar/ArrowPair.h"
#include "part/avatar/AvatarRenderer.h"
#include "part/dialog/PremiumClothesDialog.h"
#include "scene/ProfileScene.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double AVATAR_SCALE = 1.3;
constexpr double SPOTLIGHT_DIAMETER = 780;
constexpr double SPOTLIGHT_ALPHA = 0.45;
constexpr double ARROW_SIZE = 0.5;
/// The arrows stand at the screen's edges.
constexpr double ARROW_EDGE_MARGIN = 0;
constexpr double INPUT_MARGIN = 35;
constexpr double INPUT_HEIGHT = 120;
constexpr double INPUT_PADDING = 18;
constexpr double BUTTON_HEIGHT = 170;
constexpr double INVALID_NAME_DIALOG_HEIGHT = 300;

// Shares of the screen's width or height.
constexpr double CONTROL_WIDTH = 0.75;
// Shared by the disc and the avatar, so that the light stays behind the figure.
constexpr double AVATAR_MIDDLE = 0.42;
constexpr double BUTTON_TOP = 0.8;
constexpr double PREMIUM_DIALOG_HEIGHT = 0.8;

// With STAR_SECONDS this makes about 140 * 1.3 = 182 stars a burst.
constexpr double STARS_PER_SECOND = 140;
constexpr double STAR_SECONDS = 1.3;

} // namespace

void ProfilePicEditorScene::initScene() {
    // Later children are drawn over earlier ones, so the spotlight goes in first. The arrows must
    // follow the avatar, because their height is measured from avatarTop.
    addSpotlight();
    addHeader(Game::text(LocalKey::AVATAR_TITLE), [this] { leave(); });
    addNameInput();
    showAvatar(std::make_unique<AvatarRenderer>(), numChildren());
    addArrows();
    addPremiumButton();
}

void ProfilePicEditorScene::addSpotlight() {
    auto& disc = add<Image>(game.assets().getTextureFromAtlas(Key::white_circle_large));
    disc.centerPivot();
    disc.scaleToWidth(SPOTLIGHT_DIAMETER * Assets::gfxScaleSet * scaleFromSet);
    disc.setPosition(stageWidth / 2, AVATAR_MIDDLE * stageHeight);
    disc.setAlpha(SPOTLIGHT_ALPHA);
}

void ProfilePicEditorScene::addNameInput() {
    const TextInputStyle style = inputStyle(QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize), INPUT_PADDING);
    _nameInput = &add<TextInput>(CONTROL_WIDTH * stageWidth, INPUT_HEIGHT * gfxScale, style);
    _nameInput->setPosition(wholeHalf(stageWidth - _nameInput->width()),
                            FHeader::realHeight() + std::trunc(INPUT_MARGIN * gfxScale));
    _nameInput->setMaxChars(MAX_NAME_CHARACTERS);
    _nameInput->setText(game.userProxy().currentUser().name);
}

// Serves both the first avatar and its replacement, so that both stand in the same place at the
// same scale.
void ProfilePicEditorScene::showAvatar(std::unique_ptr<AvatarRenderer> avatar, int layer) {
    _avatar = &addChildAt(std::move(avatar), layer);
    _avatar->standAt({stageWidth / 2, AVATAR_MIDDLE * stageHeight}, AVATAR_SCALE * scaleFromSet);
    _avatar->setTouchable(false);
}

double ProfilePicEditorScene::avatarTop() const {
    // Maps the renderer's own origin into its parent, which takes pivot and scale into account.
    // With y at 800, a pivot of 300 and a scale of 0.5, the result is 800 - 150 = 650.
    return _avatar->transform().apply(Point{}).y;
}

void ProfilePicEditorScene::addArrows() {
    for (const auto part : {AvatarConfig::BODY, AvatarConfig::BEARD, AvatarConfig::HAT, AvatarConfig::GOGGLES}) {
        auto& arrows = add<ArrowPair>(stageWidth, ARROW_SIZE, ARROW_EDGE_MARGIN);
        // The offset is a share of the stage height: with the avatar's top at 500 and a stage of
        // 1900, a value of 0.1 gives 690.
        arrows.setY(avatarTop() + AvatarConfig::POINTS[part].arrowYPercent * stageHeight);
        arrows.on(ArrowPair::EVENT_LEFT, *this, [this, part] { _avatar->shiftLeft(part); });
        arrows.on(ArrowPair::EVENT_RIGHT, *this, [this, part] { _avatar->shiftRight(part); });
    }
}

void ProfilePicEditorScene::addPremiumButton() {
    const double width = CONTROL_WIDTH * stageWidth;
    SkinnedButton& button = addChild(QuorvaneTheme::prepareBtn(0, 0.9 * width));
    button.setLabel(unicode::toUpper(Game::text(LocalKey::BUY_PREMIUM_CLOTHES)));
    button.setSize(width, BUTTON_HEIGHT * gfxScale);
    button.setPosition(wholeHalf(stageWidth - width), BUTTON_TOP * stageHeight);
    button.on(TRIGGERED, *this, [this] {
        showDialog<PremiumClothesDialog>(PREMIUM_DIALOG_HEIGHT * stageHeight, game.assets())
            .on(PremiumClothesDialog::EVENT_PREMIUM_BOUGHT, *this,
                [this](const AvatarPremium& set) { wearBoughtSet(set); });
    });
}

void ProfilePicEditorScene::wearBoughtSet(const AvatarPremium& set) {
    // The index must be read while the old avatar is still a child. Reusing it keeps the new one
    // below the arrows, the button and an open dialog. From dispose until showAvatar has run,
    // _avatar must not be used.
    const int layer = indexOf(*_avatar);
    _avatar->dispose();
    showAvatar(std::make_unique<AvatarRenderer>(set.cfg), layer);
    burstStars();
}

void ProfilePicEditorScene::burstStars() {
    // Layer 0 puts the stars behind everything, the spotlight included. The new avatar must be in
    // place by now, as avatarTop reads it.
    auto& stars = addChildAt(std::make_unique<StarParticles>(game.assets(), STARS_PER_SECOND), 0);
    stars.emitterX = stageWidth / 2;
    stars.emitterY = avatarTop() + 100 * gfxScale;
    stars.SCATTER_X = 40 * gfxScale;
    stars.SCATTER_Y = 300 * gfxScale;
    stars.SPEED_VAR *= 3;
    stars.start(STAR_SECONDS);
}

void ProfilePicEditorScene::leave() {
    // Without an accepted name nothing is written: the player stays here with the text and outfit
    // as they were.
    const std::optional<std::string> name = acceptedName(_nameInput->text());
    if (!name) {
        showDialog<TextDialog>(INVALID_NAME_DIALOG_HEIGHT * gfxScale, Game::text(LocalKey::INVALID_NAME),
                               game.assets());
        return;
    }
    // Name and outfit are stored before the change of screen, because ProfileScene takes its
    // caption from this user record and builds an avatar of its own.
    game.userProxy().currentUser().name = *name;
    _avatar->save();
    game.show<ProfileScene>();
}

} // namespace quorvane
