/*
 * Paints the stage through a Viewport into a reused frame, then captures it with the renderer of a
 * hidden window.
 */
#include "engine/window/Camera.h"

#include "engine/window/Viewport.h"

namespace engine {

Camera::Camera() : _video(Video::Kind::Offscreen), _window(_video.openWindow("", {16, 16})), _renderer(_window.get(), false) {}

Bitmap Camera::shoot(Stage& stage, Size size) {
    Viewport(stage, size).paint(_frame);
    return _renderer.capture(_frame);
}

} // namespace engine
