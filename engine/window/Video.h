#pragma once

#include "engine/render/Geometry.h"

#include <memory>

struct SDL_Window;

namespace engine {

/// The connection to the display, open for as long as this lives. One exists at a time.
class Video {
public:
    enum class Kind { Desktop, Offscreen };

    struct CloseWindow {
        void operator()(SDL_Window* window) const;
    };
    using WindowHandle = std::unique_ptr<SDL_Window, CloseWindow>;

    /// Throws when a desktop is asked for and there is none.
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();

    /// The largest size of the given shape, and no larger, that a window can have on the main screen.
    Size fittedToScreen(Size wanted) const;
    /// Throws when the window cannot be opened.
    WindowHandle openWindow(const char* title, Size size) const;

private:
    Kind _kind;
};

} // namespace engine
