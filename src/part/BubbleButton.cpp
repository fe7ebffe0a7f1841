/*
 * Builds a wobbling ellipse with a caption once the button reaches the stage, then poses it anew
 * on each frame. The pose is added to stored resting values (place, rotation and scale), so
 * nothing accumulates from frame to frame. Touches shrink the whole button, while the wobble
 * stretches only the bubble, so the two do not overwrite each other's scale.
 */
#include "part/BubbleButton.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "engine/display/Stage.h"
#include "engine/render/Bitmap.h"
#include "engine/render/CompressedBitmap.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/TextField.h"
#include "theme/QuorvaneTheme.h"
#include "utils/PositionSetter.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double DEFAULT_WIDTH = 569;
constexpr double DEFAULT_ASPECT = 0.625;
constexpr double PRESSED_SCALE = 0.93;
/// The share by which the caption moves against the bubble.
constexpr double TEXT_WOBBLE = 0.3;
constexpr Color LABEL_COLOR = 0x838383;

/// Bubbles are drawn once per size, and one that is somewhat larger serves as well.
Texture bubbleTexture(AssetManager& manager, int width, int height) {
    const std::string prefix = "bubble";
    const std::string name = prefix + std::to_string(width) + "." + std::to_string(height);
    if (Texture exact = manager.texture(name))
        return exact;
    // Accepts a width from the wanted one to just under its double, and a height at least as
    // large. For 100 by 60, a bubble of 150 by 70 serves, but one of 200 by 60 does not. The
    // caller sets the final size, so the difference does not show in the layout.
    for (const std::string& other : manager.textureNames(prefix))
        if (Texture near = manager.texture(other);
            near.width() >= width && near.width() < 2 * width && near.height() >= height)
            return near;

    // The outline grows with the bubble but never vanishes: a width of 569 gives 6 pixels, a width
    // of 100 gives 2.
    const int line = static_cast<int>(5 * width / DEFAULT_WIDTH + 1.2);
    Bitmap bitmap(width + 3 * line, height + 3 * line);
    bitmap.drawEllipse({1.0 * line, 1.0 * line, 1.0 * width, 1.0 * height}, 0xFFFFFF, 0x000000, line);
    // Packed like a sheet, so that the GPU holds a copy of the size it is drawn at.
    Texture texture = Texture::fromBitmap(CompressedBitmap(bitmap), name);
    // Registered under the prefix, so later buttons find it in the two lookups above.
    manager.addTexture(name, texture);
    return texture;
}

} // namespace

BubbleButton::BubbleButton(double width, double height, std::string label, std::string imageName)
    : w(width), h(height), fontSize(QuorvaneTheme::bigFontSize), _label(std::move(label)),
      _imageName(std::move(imageName)), _wobble(runtime().random()) {
    if (_label.empty() && _imageName.empty())
        throw std::invalid_argument("No text or image specified");
}

// Keeps the resting value apart from the rotation on display, which wobble() sets through
// Container so as not to change it.
void BubbleButton::setRotation(double radians) {
    _restingRotation = radians;
    Container::setRotation(radians);
}

void BubbleButton::onFirstAddedToStage() {
    if (w == -1)
        w = DEFAULT_WIDTH * Assets::gfxScale;
    // Needs the final width, so it comes after the default for w: a width of 400 gives a height of
    // 250.
    if (h == -1)
        h = DEFAULT_ASPECT * w;

    img = &add<Image>(bubbleTexture(Game::getInstance().assets().manager, static_cast<int>(w), static_cast<int>(h)));
    img->centerPivot();
    img->setSize(w, h);
    // Read after setSize(), which has fitted the texture to w and h through the scale. Taken
    // earlier, the wobble would throw the bubble back to its unfitted size.
    _restingScale = {img->scaleX(), img->scaleY()};
    baseX = x();
    baseY = y();
    _caption = &addCaption();

    onEnterFrame([this](double seconds) { wobble(seconds); });
    on(TOUCH, *this, [this](const TouchEvent& event) { handleTouch(event); });
}

// A label takes precedence, and the image name is then ignored. An icon that the atlases lack
// throws here, on reaching the stage, not in the constructor.
DisplayObject& BubbleButton::addCaption() {
    if (!_label.empty()) {
        // A little narrower than the bubble, so that a long label stays inside the ellipse.
        auto& label = add<TextField>(0.86 * w, 0.8 * h, _label, QuorvaneTheme::semibold(fontSize, LABEL_COLOR));
        label.centerPivot();
        label.setTouchable(false);
        return label;
    }
    const Texture texture = Game::getInstance().assets().getTextureFromAtlas(_imageName);
    if (!texture)
        throw std::invalid_argument("No such image found");
    auto& icon = add<Image>(texture);
    icon.setPivot(wholeHalf(icon.width()), wholeHalf(icon.height()));
    icon.setScale(Assets::scaleFromSet);
    return icon;
}

void BubbleButton::wobble(double seconds) {
    const Wobble::Pose pose = _wobble.advance(seconds);
    setPosition(Point{baseX, baseY} + pose.shift);
    Container::setRotation(_restingRotation + pose.rotation);
    img->setScaleX(_restingScale.x + pose.stretch.x);
    img->setScaleY(_restingScale.y + pose.stretch.y);
    // Partly undoes the button's own turn: at 0.1 radians the caption turns by -0.03 within it and
    // so appears at 0.07.
    _caption->setRotation(-TEXT_WOBBLE * Container::rotation());
    _caption->setPosition(-TEXT_WOBBLE * pose.shift.x, -TEXT_WOBBLE * pose.shift.y);
}

void BubbleButton::handleTouch(const TouchEvent& event) {
    const Touch* touch = event.touchOn(*this);
    // Without a touch on the button it returns to full size too.
    setScale(touch && touch->isDown() ? PRESSED_SCALE : 1);
    if (!touch || touch->phase != TouchPhase::Ended)
        return;
    // Looks up what lies under the finger at release, so sliding off the button before letting go
    // cancels the tap.
    if (const DisplayObject* under = stage().hitTest(touch->position); under && contains(*under))
        dispatch(TRIGGERED);
}

} // namespace quorvane
