/*
 * Runs the frame loop. Each turn drains SDL's events, giving each to the window's own handling
 * first and then, while active, to the input; after that it advances the runtime and paints and
 * shows one frame. The events set `_active` and `_closed`, which steer the loop, and
 * `_lastFrameTime` is the moment from which the next advance is measured.
 */
#include "engine/window/Window.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/window/Viewport.h"
#include "engine/window/WindowInput.h"

#include <SDL.h>

#include <thread>

namespace engine {
namespace {

constexpr Size SMALLEST_WINDOW{135, 240};
constexpr int DEFAULT_REFRESH_HERTZ = 60;
/// A signal may reach another thread and wake nobody, so even a sleeping window looks up now and then.
constexpr int INACTIVE_WAKE_MILLISECONDS = 250;

} // namespace

Window::Window(const Video& video, const std::string& title, Size size)
    : _window(video.openWindow(title.c_str(), video.fittedToScreen(size))), _renderer(_window.get(), true) {
    SDL_SetWindowMinimumSize(_window.get(), SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
}

void Window::setIcon(Bitmap icon) {
    // The surface borrows the icon's pixels, four bytes each, so it must not outlive `icon`. SDL
    // keeps its own copy for the window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::run(Stage& stage) {
    WindowInput input(stage);
    _lastFrameTime = Clock::now();
    while (!_closed && !runtime().takeExitRequest()) {
        // With a null event SDL only waits and leaves what arrived in the queue for the loop
        // below.
        if (!_active)
            SDL_WaitEventTimeout(nullptr, INACTIVE_WAKE_MILLISECONDS);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            handle(event, stage);
            Size size;
            SDL_GetWindowSize(_window.get(), &size.width, &size.height);
            // Checked after handle(), because this very event may have changed it.
            if (_active)
                input.handle(event, size, _renderer.outputSize());
        }
        if (_active)
            runFrame(stage);
    }
}

void Window::handle(const SDL_Event& event, Stage& stage) {
    if (event.type == SDL_QUIT)
        _closed = true;
    else if (event.type == SDL_RENDER_DEVICE_RESET)
        _renderer.forgetPages();
    if (event.type != SDL_WINDOWEVENT)
        return;

    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return setActive(false, stage);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return setActive(true, stage);
    case SDL_WINDOWEVENT_FOCUS_LOST: return stage.cancelTouches();
    default: return;
    }
}

void Window::setActive(bool active, Stage& stage) {
    // SDL can report one change twice, as restored and as shown; only the first gets past here.
    if (std::exchange(_active, active) == active)
        return;
    stage.cancelTouches();
    runtime().guard([active] { runtime().dispatch(active ? Runtime::ACTIVATE : Runtime::DEACTIVATE); });
    // Leaves the time spent inactive out of the next advance.
    _lastFrameTime = Clock::now();
}

void Window::runFrame(Stage& stage) {
    const Clock::time_point start = Clock::now();
    // The exchange yields the previous start and stores this one, so successive frames are
    // measured start to start with no time lost between them.
    runtime().advance(std::chrono::duration<double>(start - std::exchange(_lastFrameTime, start)).count());
    runtime().guard([&] {
        Viewport(stage, _renderer.outputSize()).paint(_frame);
        _renderer.show(_frame);
    });
    // Showing a frame normally waits for the display. Where it does not, this keeps the loop from spinning.
    std::this_thread::sleep_until(start + refreshInterval() * 9 / 10);
}

Window::Clock::duration Window::refreshInterval() const {
    // Zeroed so that a failed query, like an unknown rate, ends in the default. At 60 Hz the
    // interval is about 16.7 ms, and runFrame() sleeps until 15 ms after its start.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return Clock::duration(std::chrono::seconds(1)) / (mode.refresh_rate > 0 ? mode.refresh_rate : DEFAULT_REFRESH_HERTZ);
}

} // namespace engine
