#pragma once

#include "engine/controls/ButtonBase.h"
#include "engine/render/Texture.h"

namespace engine {

class Image;

/// A button that is one picture. Pressed, it shows its second picture or, without one, shrinks a little; disabled, it
/// is half transparent. Like an image, it is scaled by setting its width or height.
class TextureButton : public ButtonBase {
public:
    explicit TextureButton(const Texture& up, Texture down = {});

    /// The button takes the new picture's size.
    void setUpTexture(const Texture& up);
    void setScaleWhenDown(double scale) { _scaleWhenDown = scale; }
    /// What shrinks and fades with the picture; a caption or a badge goes here.
    Container& face() { return *_face; }

    // Past the panel on purpose: its size scales the picture instead of laying out a frame.
    // NOLINTBEGIN(bugprone-parent-virtual-call)
    void setWidth(double width) override { DisplayObject::setWidth(width); }
    void setHeight(double height) override { DisplayObject::setHeight(height); }
    // NOLINTEND(bugprone-parent-virtual-call)

protected:
    void refresh() override;

private:
    Texture _up;
    Texture _down;
    Container* _face;
    Image* _image;
    double _scaleWhenDown = 0.9;
};

/// A box that a tap ticks and unticks, dispatching CHANGE.
class CheckBox : public TextureButton {
public:
    CheckBox(Texture unchecked, Texture checked);

    bool isSelected() const { return _selected; }
    /// Dispatches nothing.
    void setSelected(bool selected);

protected:
    void trigger() override;

private:
    Texture _unchecked;
    Texture _checked;
    bool _selected = false;
};

} // namespace engine
