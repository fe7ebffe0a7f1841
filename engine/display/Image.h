#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/render/Texture.h"

namespace engine {

/// Shows a texture, one unit to a pixel before scaling.
class Image : public DisplayObject {
public:
    /// Throws when given no texture.
    explicit Image(Texture texture);

    const Texture& texture() const { return _texture; }
    /// The image keeps its scale and takes the new texture's size.
    void setTexture(Texture texture);

    /// The tint, by which the texture's colours are multiplied.
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }

    Rect localBounds() const override { return {0, 0, _texture.width(), _texture.height()}; }
    void describe(NodeInfo& info) const override;

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    Texture _texture;
    Color _color = 0xFFFFFF;
};

} // namespace engine
