/*
 * Turns SDL events into presses, moves, releases, scrolls, keys and text on the stage. Positions
 * first become fractions of the window, then pixels, then stage points through a Viewport built
 * for each event. Touches also pass through `_fingers`, which ties SDL's finger ids to small
 * numbers from press to release.
 */
#include "engine/window/WindowInput.h"

#include "engine/display/Stage.h"
#include "engine/window/Viewport.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr int MOUSE_FINGER = 0;

struct KeyBinding {
    SDL_Keycode symbol;
    KeyCode key;
    bool needsControl = false;
};

// The letters need Ctrl; without it they are no commands, and typed text arrives separately as
// SDL_TEXTINPUT.
constexpr KeyBinding KEY_BINDINGS[] = {
    {SDLK_AC_BACK, KeyCode::Back}, {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_RETURN, KeyCode::Enter},
    {SDLK_KP_ENTER, KeyCode::Enter}, {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_DELETE, KeyCode::Delete},
    {SDLK_LEFT, KeyCode::Left}, {SDLK_RIGHT, KeyCode::Right}, {SDLK_UP, KeyCode::Up}, {SDLK_DOWN, KeyCode::Down},
    {SDLK_HOME, KeyCode::Home}, {SDLK_END, KeyCode::End}, {SDLK_a, KeyCode::SelectAll, true},
    {SDLK_c, KeyCode::Copy, true}, {SDLK_x, KeyCode::Cut, true}, {SDLK_v, KeyCode::Paste, true},
};

/// Holding one of these down must not leave screen after screen.
bool actsOncePerPress(KeyCode key) {
    return key == KeyCode::Back || key == KeyCode::Escape || key == KeyCode::Enter;
}

} // namespace

void WindowInput::handle(const SDL_Event& event, Size window, Size pixels) {
    const auto atFraction = [&](double x, double y) {
        return Viewport(_stage, pixels).toStage({x * pixels.width, y * pixels.height});
    };
    // In a window 400 wide with 800 pixels, mouse x 100 is the fraction 0.25 and so pixel 200.
    // Finger events already carry fractions.
    const auto atMouse = [&](int x, int y) { return atFraction(1.0 * x / window.width, 1.0 * y / window.height); };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleMouse(event, atMouse(event.button.x, event.button.y));
    case SDL_MOUSEMOTION: return _stage.move(MOUSE_FINGER, atMouse(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return _stage.scroll(atMouse(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event, atFraction(event.tfinger.x, event.tfinger.y));
    case SDL_KEYDOWN: return handleKey(event);
    case SDL_TEXTINPUT: return _stage.typeText(event.text.text);
    default: return;
    }
}

void WindowInput::handleMouse(const SDL_Event& event, Point position) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_X1 && down)
        _stage.pressKey(KeyCode::Back);
    else if (event.button.button == SDL_BUTTON_LEFT && !down)
        _stage.release(MOUSE_FINGER, position);
    else if (event.button.button == SDL_BUTTON_LEFT && _stage.localBounds().contains(position))
        _stage.press(MOUSE_FINGER, position);
}

void WindowInput::handleFinger(const SDL_Event& event, Point position) {
    // Leaves out trackpads, whose touches are not positions on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const std::optional<std::int64_t> id = event.tfinger.fingerId;
    auto slot = std::ranges::find(_fingers, id);
    if (slot == _fingers.end()) {
        // A finger that went down on the bars has no slot, so its later moves and its release are
        // ignored too.
        if (event.type != SDL_FINGERDOWN || !_stage.localBounds().contains(position))
            return;
        // Reuses a lifted finger's slot before adding one. If ids 7 and 9 are fingers 1 and 2 and
        // 7 lifts, the next finger to land is 1 again.
        slot = std::ranges::find(_fingers, std::optional<std::int64_t>());
        if (slot == _fingers.end())
            slot = _fingers.emplace(slot);
    }

    // Taken before the slot is emptied on release; adding one keeps 0 for the mouse.
    const int finger = static_cast<int>(slot - _fingers.begin()) + 1;
    *slot = event.type == SDL_FINGERUP ? std::nullopt : id;
    if (event.type == SDL_FINGERDOWN)
        _stage.press(finger, position);
    else if (event.type == SDL_FINGERMOTION)
        _stage.move(finger, position);
    else
        _stage.release(finger, position);
}

void WindowInput::handleKey(const SDL_Event& event) {
    const SDL_Keysym& pressed = event.key.keysym;
    // No symbol is bound twice, so a key event presses at most one key. Held arrows and Backspace
    // repeat, while Back, Escape and Enter act on the first event only.
    for (const KeyBinding& binding : KEY_BINDINGS)
        if (binding.symbol == pressed.sym && (!binding.needsControl || (pressed.mod & KMOD_CTRL)) &&
            !(event.key.repeat && actsOncePerPress(binding.key)))
            _stage.pressKey(binding.key, pressed.mod & KMOD_SHIFT);
}

} // namespace engine
