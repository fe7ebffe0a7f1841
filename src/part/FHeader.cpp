/*
 * Assembles the title band when the header reaches the stage: background first, then the title,
 * then the arrow on top. The title is built by one of two helpers, and the arrow is centred on the
 * height of whichever object they return. Only the handler can still be changed afterwards.
 */
#include "part/FHeader.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "part/SButton.h"
#include "utils/PositionSetter.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double BAND_HEIGHT = 195;
constexpr double TITLE_SHIFT = 15;
constexpr double TITLE_SIZE = 127;
constexpr double LONG_TITLE_SIZE = 115;

} // namespace

FHeader::FHeader(std::string title, const PositionSetter& positionSetter, bool isImage, bool showBackground)
    : _title(std::move(title)), _screenWidth(positionSetter.w), _isImage(isImage), _showBackground(showBackground) {}

void FHeader::setBackButtonHandler(Callback<> handler) {
    _backButtonHandler = std::move(handler);
    // Before the stage is reached there is no arrow, and the handler is merely stored for
    // onFirstAddedToStage() to check.
    if (_backButton)
        _backButton->setVisible(_backButtonHandler.isSet());
}

double FHeader::realHeight() {
    return std::trunc(BAND_HEIGHT * Assets::gfxScale / Assets::dpiCorrection);
}

void FHeader::onFirstAddedToStage() {
    // The band covers its whole area, so it needs no blending with what lies behind it.
    if (_showBackground)
        add<Quad>(_screenWidth, realHeight()).setBlendMode(BlendMode::Opaque);
    DisplayObject& title = _isImage ? addTitleImage() : addTitleText();
    title.setTouchable(false);
    if (!_backButtonHandler.isSet())
        return;

    _backButton = &add<SButton>(Game::getInstance().assets().getTextureFromAtlas(Key::arrow_back));
    _backButton->setScale(Assets::scaleFromSetWidth);
    _backButton->setY(wholeHalf(title.height() - _backButton->height()));
    // Calls through the member, so a handler that is replaced later takes effect without a new
    // subscription.
    _backButton->on(TRIGGERED, *this, [this] { _backButtonHandler(); });
}

DisplayObject& FHeader::addTitleImage() {
    auto& image = add<Image>(Game::getInstance().assets().getTextureFromAtlas(_title));
    const double wanted = BAND_HEIGHT * Assets::gfxScale;
    // A picture within 2 percent of the wanted height keeps its own size: for 195 that is a
    // difference of up to 3.9.
    if (std::abs(image.height() - wanted) > 0.02 * wanted)
        image.scaleToHeight(std::trunc(wanted));
    image.setX(wholeHalf(_screenWidth - image.width()) + TITLE_SHIFT * Assets::gfxScale);
    return image;
}

DisplayObject& FHeader::addTitleText() {
    auto& field = add<TextField>(_screenWidth, 230 * Assets::gfxScale / Assets::dpiCorrection, _title,
                                 TextFormat{Key::fontThirstyRoughName, TITLE_SIZE * Assets::scaleFromSet});
    field.setPosition(TITLE_SHIFT * Assets::gfxScale, 6 * Assets::gfxScale);
    // Measured at the normal size first. On a screen 1000 wide, a title of 850 exceeds the 800
    // allowed and shrinks to about 770.
    if (field.naturalWidth() > 0.8 * _screenWidth)
        field.setFontSize(LONG_TITLE_SIZE * Assets::scaleFromSet);
    return field;
}

} // namespace quorvane
