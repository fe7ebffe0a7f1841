/*
 * Builds a button from a stretching skin, a text field and an optional icon. Changes to label,
 * icon, style or size all end in layOut(), which works out the width first, then the height that
 * the label needs at that width, and then places the parts. refresh() only picks the skin for the
 * current state.
 */
#include "engine/controls/SkinnedButton.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"

#include <cmath>

namespace engine {

SkinnedButton::SkinnedButton(ButtonStyle style)
    : ButtonBase(0, 0), _style(std::move(style)), _skin(&add<SlicedImage>(_style.normal)),
      _label(&add<TextField>(0, 0, "", _style.labelFormat)) {
    _label->setTouchable(false);
    layOut();
}

const std::string& SkinnedButton::label() const {
    return _label->text();
}

void SkinnedButton::setLabel(std::string label) {
    _label->setText(std::move(label));
    layOut();
}

void SkinnedButton::setIcon(const Texture& icon, double scale) {
    if (!_icon)
        _icon = &add<Image>(icon);
    _icon->setTexture(icon);
    _icon->setScale(scale);
    layOut();
}

void SkinnedButton::setStyle(ButtonStyle style) {
    _style = std::move(style);
    _label->setFormat(_style.labelFormat);
    refresh();
    layOut();
}

void SkinnedButton::setWidth(double width) {
    // Remembered, so later changes of label or style no longer alter the width.
    _givenWidth = width;
    layOut();
}

void SkinnedButton::setHeight(double height) {
    _givenHeight = height;
    layOut();
}

void SkinnedButton::refresh() {
    const SlicedTexture& wanted = !isEnabled() ? _style.disabled : isPressed() ? _style.pressed : _style.normal;
    // A style may leave out the pressed or disabled skin.
    _skin->setSkin(wanted.texture ? wanted : _style.normal);
}

void SkinnedButton::layOut() {
    const bool hasLabel = !label().empty();
    const double padding = _style.padding;
    const Rect icon = _icon ? _icon->bounds() : Rect();
    const double indent = (_icon && hasLabel ? icon.width + padding : icon.width) + _style.labelOffsetX;

    // With padding 10, an icon 32 wide and a label width of 100, the indent is 42 and the button
    // 162 wide. The label starts at 52, one padding after the icon.
    const double width = _givenWidth.value_or(indent + (hasLabel || !_icon ? _style.labelWidth : 0) + 2 * padding);
    const double labelWidth = std::max(0.0, width - indent - 2 * padding);
    _label->setWidth(labelWidth);
    // Lets the label grow to its wrapped height for measuring. It is fixed again below and given
    // the full height of the button.
    _label->setAutoSize(AutoSize::Vertical);
    // The line height counts even without a text, so an empty label does not make the button
    // collapse.
    const double contentHeight = std::max({_label->height(), _label->lineHeight(), icon.height});
    const double height = _givenHeight.value_or(std::ceil(contentHeight + 2 * padding));

    _label->setAutoSize(AutoSize::None);
    _label->setSize(labelWidth, height);
    _label->setX(padding + indent);
    _label->setVisible(hasLabel);
    if (_icon)
        _icon->setPosition(hasLabel ? padding : (width - icon.width) / 2, (height - icon.height) / 2);
    _skin->setSize(width, height);
    // The class's own setters would record these sizes as given and call layOut() again.
    Panel::setWidth(width);
    Panel::setHeight(height);
}

} // namespace engine
