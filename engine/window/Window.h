#pragma once

#include "engine/render/Frame.h"
#include "engine/render/Renderer.h"
#include "engine/window/Video.h"

#include <chrono>
#include <string>

union SDL_Event;

namespace engine {

class Stage;

/// The game's window on the desktop, and the frame loop that runs in it.
class Window {
public:
    /// The window is smaller than `size` where the screen is. Throws when it cannot be opened.
    Window(const Video& video, const std::string& title, Size size);

    void setIcon(Bitmap icon);

    /// Shows the stage and feeds it with input until the window is closed, the game asks to end, or the process gets
    /// SIGTERM or SIGINT. While the window is minimised the game is deactivated and no frames run.
    void run(Stage& stage);

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event, Stage& stage);
    void setActive(bool active, Stage& stage);
    void runFrame(Stage& stage);
    Clock::duration refreshInterval() const;

    Video::WindowHandle _window;
    Renderer _renderer;
    Frame _frame;
    Clock::time_point _lastFrameTime;
    bool _active = true;
    bool _closed = false;
};

} // namespace engine
