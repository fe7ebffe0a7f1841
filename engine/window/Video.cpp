#include "engine/window/Video.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#ifdef __SANITIZE_ADDRESS__
/// Once a graphics driver is unloaded, what its globals pointed to looks leaked. Sanitized builds keep it loaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// The leak check at exit can crash while it walks the thread-local storage that the graphics driver set up after
/// start; it checks without that record.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// What the drivers and the desktop's libraries lose by themselves.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:_mesa.so\nleak:libX11.so\nleak:libdbus-1.so\n";
}
#endif

namespace engine {
namespace {

/// Room for the window's title bar and frame.
constexpr int DECORATION_PIXELS = 48;

/// Without a display SDL falls back to a driver that shows nothing; that is fine only when it was asked for by name.
bool runsUnseen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted);
}

} // namespace

void Video::CloseWindow::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

Video::Video(Kind kind) : _kind(kind) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!std::getenv("WAYLAND_DISPLAY") && !std::getenv("XDG_RUNTIME_DIR")) {
        // Wayland cannot be there, and its library would complain about that on standard error.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }

    if (SDL_Init(SDL_INIT_VIDEO) == 0 && (kind == Kind::Offscreen || !runsUnseen()))
        return;
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error(kind == Kind::Desktop ? "No display was found: start the game from a graphical desktop"
                                                   : "Cannot draw without a window: " + reason);
}

Video::~Video() {
    SDL_Quit();
}

Size Video::fittedToScreen(Size wanted) const {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || screen.h <= 2 * DECORATION_PIXELS)
        return wanted;
    const double scale =
        std::min({1.0, 1.0 * screen.w / wanted.width, 1.0 * (screen.h - DECORATION_PIXELS) / wanted.height});
    return {static_cast<int>(std::lround(wanted.width * scale)), static_cast<int>(std::lround(wanted.height * scale))};
}

Video::WindowHandle Video::openWindow(const char* title, Size size) const {
    const Uint32 flags = _kind == Kind::Desktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    WindowHandle window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                         SDL_WINDOW_OPENGL | flags));
    if (!window)
        throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    return window;
}

} // namespace engine
