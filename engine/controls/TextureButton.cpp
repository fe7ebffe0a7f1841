/*
 * Shows a button's state through one image inside _face, with refresh() deriving texture, scale
 * and alpha anew each time; CheckBox reuses this by swapping the up texture.
 */
#include "engine/controls/TextureButton.h"

#include "engine/display/Image.h"

namespace engine {
namespace {

constexpr double DISABLED_ALPHA = 0.5;

} // namespace

TextureButton::TextureButton(const Texture& up, Texture down)
    : ButtonBase(up.width(), up.height()), _up(up), _down(std::move(down)), _face(&add<Container>()),
      _image(&_face->add<Image>(up)) {}

void TextureButton::setUpTexture(const Texture& up) {
    _up = up;
    // Named explicitly because this class overrides setWidth() to scale, while a new texture must
    // change the natural size.
    Panel::setWidth(up.width());
    Panel::setHeight(up.height());
    refresh();
}

void TextureButton::refresh() {
    const double scale = isPressed() && !_down ? _scaleWhenDown : 1;
    _image->setTexture(isPressed() && _down ? _down : _up);
    _face->setScale(scale);
    // Keeps the shrunken picture centred: at scale 0.9, a width of 100 moves it 5 to the right.
    _face->setPosition((1 - scale) * _up.width() / 2, (1 - scale) * _up.height() / 2);
    _face->setAlpha(isEnabled() ? 1 : DISABLED_ALPHA);
}

CheckBox::CheckBox(Texture unchecked, Texture checked)
    : TextureButton(unchecked), _unchecked(std::move(unchecked)), _checked(std::move(checked)) {}

void CheckBox::setSelected(bool selected) {
    _selected = selected;
    setUpTexture(selected ? _checked : _unchecked);
}

void CheckBox::trigger() {
    setSelected(!_selected);
    dispatch(CHANGE);
}

} // namespace engine
