/*
 * Shows one advertisement from loading to closing. The constructor starts the picture's download,
 * a timeout and the dimmer; the picture's arrival cancels the timeout, and a failure or the
 * timeout closes everything. A tap on the picture closes the display and follows the redirect,
 * while the close button only closes it. The dimmer belongs to the game's root and not to this
 * container, so close() has to remove it separately.
 */
#include "mobile/OwnAdDisplay.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "scene/CoinsScene.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Unicode.h"
#include "part/SButton.h"
#include "utils/PositionSetter.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double LOAD_TIMEOUT_SECONDS = 15;
constexpr double CLOSE_BUTTON_CENTIMETERS = 0.65;
constexpr double CLOSE_BUTTON_MARGIN = 5;

bool isWebAddress(const std::string& target) {
    const std::string lowered = unicode::toLower(target);
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}

} // namespace

OwnAdDisplay::OwnAdDisplay(const std::string& pictureUrl, std::string redirect) : _redirect(std::move(redirect)) {
    _loader.load(pictureUrl, {*this, [this](const Texture& texture) { showPicture(texture); }},
                 {*this, [this] { close(); }});
    _loadTimeout = delayedCall(*this, LOAD_TIMEOUT_SECONDS, [this] { close(); });

    _block = Game::getInstance().add<Quad>(stage().stageWidth(), stage().stageHeight(), 0x000000);
    _block->setName("adDimmer");
    _block->setAlpha(0);
    tween(*_block, 0.7).alpha(0.6);
}

void OwnAdDisplay::showPicture(const Texture& texture) {
    // Otherwise the advertisement would close while the player is looking at it, 15 seconds after
    // it was requested.
    _loadTimeout.cancel();
    Assets& assets = Game::getInstance().assets();

    auto& picture = add<SButton>(texture);
    picture.setName("adPicture");
    picture.setScaleWhenDown(1);
    // Both ratios are height over width. A picture of 800 by 600 has 0.75, so on a screen of 1.5
    // it fills the width and is centred vertically; a taller one fills the height and is centred
    // horizontally.
    if (texture.height() / texture.width() <= assets.screenRatio) {
        picture.scaleToWidth(stage().stageWidth());
        picture.setY(wholeHalf(stage().stageHeight() - picture.height()));
    } else {
        picture.scaleToHeight(stage().stageHeight());
        picture.setX(wholeHalf(stage().stageWidth() - picture.width()));
    }
    picture.on(TRIGGERED, *this, [this] { follow(); });

    const auto onProgress = [this](double ratio) {
        // The close button needs its image, so it is made only when loading is complete.
        if (ratio == 1)
            showCloseButton();
    };
    assets.loadAssets({*this, onProgress}, {AssetList::CLOSE_IMAGE});
}

void OwnAdDisplay::showCloseButton() {
    const double margin = CLOSE_BUTTON_MARGIN * Assets::gfxScale;
    auto& button = add<SButton>(Game::getInstance().assets().getTexure(AssetList::CLOSE_IMAGE.name));
    button.scaleToWidth(CLOSE_BUTTON_CENTIMETERS * Assets::pixelsToCentimeter);
    button.setPosition(stage().stageWidth() - margin - button.width(), margin);
    button.setAlpha(0);
    // The button stays invisible for a second, then fades in.
    tween(button, 0.1).alpha(1).delay(1);
    button.on(TRIGGERED, *this, [this] { close(); });
}

void OwnAdDisplay::follow() {
    close();
    if (_redirect == DEFAULT_TARGET)
        Game::getInstance().show<CoinsScene>();
    else if (isWebAddress(_redirect))
        runtime().device().openUrl(_redirect);
}

void OwnAdDisplay::close() {
    // The fade outlives this object, so the lambda captures the block itself and not `this`. The
    // block is disposed of only when it has faded out.
    if (DisplayObject* block = _block.get())
        tween(*block, 0.3).alpha(0).onComplete([block] { block->dispose(); });
    dispose();
}

} // namespace quorvane
