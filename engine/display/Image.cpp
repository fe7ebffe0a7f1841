/*
 * Draws a whole texture over its own bounds; the constructor goes through setTexture(), so both
 * reject an empty one.
 */
#include "engine/display/Image.h"

namespace engine {

Image::Image(Texture texture) {
    setTexture(std::move(texture));
}

void Image::setTexture(Texture texture) {
    // Checked before the assignment, so a refused texture leaves the old one in place.
    if (!texture)
        throw std::invalid_argument("An image needs a texture");
    _texture = std::move(texture);
}

void Image::describe(NodeInfo& info) const {
    info.texture = _texture.name();
    if (_color != 0xFFFFFF)
        info.tint = _color;
}

void Image::draw(Painter& painter, const DrawState& state) {
    const Rect whole = Image::localBounds();
    painter.draw(state, _texture, whole, whole, _color);
}

} // namespace engine
