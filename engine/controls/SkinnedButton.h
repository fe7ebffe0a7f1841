#pragma once

#include "engine/controls/ButtonBase.h"
#include "engine/display/SlicedImage.h"
#include "engine/text/TextFormat.h"

namespace engine {

class Image;
class TextField;

struct ButtonStyle {
    SlicedTexture normal;
    /// These two fall back to the normal skin.
    SlicedTexture pressed;
    SlicedTexture disabled;
    TextFormat labelFormat;
    double labelWidth = 0;
    double padding = 0;
    /// Extra room left of the label.
    double labelOffsetX = 0;
};

/// A button with a stretching skin, and a label, an icon, or the icon left of the label. Until it is given a width or
/// a height, that side fits the content and the padding. Setting its width or height resizes it.
class SkinnedButton : public ButtonBase {
public:
    explicit SkinnedButton(ButtonStyle style);

    const std::string& label() const;
    void setLabel(std::string label);
    void setIcon(const Texture& icon, double scale = 1);
    /// Null without one.
    Image* icon() const { return _icon; }

    const ButtonStyle& style() const { return _style; }
    void setStyle(ButtonStyle style);

    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    void refresh() override;

private:
    void layOut();

    ButtonStyle _style;
    SlicedImage* _skin;
    TextField* _label;
    Image* _icon = nullptr;
    std::optional<double> _givenWidth;
    std::optional<double> _givenHeight;
};

} // namespace engine
