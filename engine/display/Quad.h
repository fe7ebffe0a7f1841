#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = 0xFFFFFF) : _area{0, 0, width, height}, _color(color) {}

    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    /// Makes it cover a rectangle of its parent, even one without width or height.
    void setRect(const Rect& area) {
        setPosition(area.x, area.y);
        setScale(1);
        _area = {0, 0, std::max(area.width, 0.0), std::max(area.height, 0.0)};
    }

    Rect localBounds() const override { return _area; }

protected:
    void draw(Painter& painter, const DrawState& state) override { painter.fill(state, _area, _color); }

private:
    Rect _area;
    Color _color;
};

} // namespace engine
