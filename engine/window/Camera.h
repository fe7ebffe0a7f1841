#pragma once

#include "engine/render/Frame.h"
#include "engine/render/Renderer.h"
#include "engine/window/Video.h"

namespace engine {

class Stage;

/// Takes pictures of the stage with the same renderer as the window's, but needs no display.
class Camera {
public:
    /// Throws when there is no OpenGL.
    Camera();

    Bitmap shoot(Stage& stage, Size size);

    /// How many draw calls the last picture took.
    int drawCalls() const { return static_cast<int>(_frame.batches().size()); }
    Renderer& renderer() { return _renderer; }

private:
    Video _video;
    Video::WindowHandle _window;
    Renderer _renderer;
    Frame _frame;
};

} // namespace engine
