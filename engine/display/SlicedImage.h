#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Direction { Horizontal, Vertical };

/// A texture and the part of it that stretches; what lies around that part keeps its thickness.
struct SlicedTexture {
    Texture texture;
    Rect grid;

    /// Scale-three: an end of length `first`, a stretching middle of length `second`, and the rest as the other end.
    static SlicedTexture threeSlice(const Texture& texture, double first, double second, Direction direction);
};

/// A scale-nine or scale-three image. Setting its width or height resizes it; where it is too small for its corners,
/// they shrink in proportion.
class SlicedImage : public DisplayObject {
public:
    /// At the texture's own size. Throws when given no texture.
    explicit SlicedImage(SlicedTexture skin);
    SlicedImage(SlicedTexture skin, double width, double height);

    /// Keeps the size.
    void setSkin(SlicedTexture skin);
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }

    void setWidth(double width) override { _size.x = std::max(width, 0.0); }
    void setHeight(double height) override { _size.y = std::max(height, 0.0); }
    Rect localBounds() const override { return {0, 0, _size.x, _size.y}; }
    void describe(NodeInfo& info) const override { info.texture = _skin.texture.name(); }

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    SlicedTexture _skin;
    Point _size;
    Color _color = 0xFFFFFF;
};

} // namespace engine
