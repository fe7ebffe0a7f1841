// Linked with the game's own main(), this sees every frame that the window presents. It prints "shown SCREEN SECONDS"
// for the first frame of each screen, by the system's monotonic clock, and ends the game when the job that the
// environment variable QUORVANE_PROBE names is done:
//   start   wait for the title menu
//   play    from the title menu, let the monkey play
//   tap     press a button of the login screen, and print "tap FRAMES" once the picture has changed

#include "core/Game.h"
#include "core/Key.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "tools/pilot/Monkey.h"
#include "tools/pilot/Nodes.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>

namespace {

constexpr int MONKEY_FRAMES = 600;
constexpr int MONKEY_EVENTS_PER_FRAME = 8;
constexpr int FRAMES_AT_REST = 10;

const std::string& screenName() {
    return quorvane::Game::getInstance().activeScreenName();
}

void reportNewScreen() {
    static std::string reported;
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    if (std::exchange(reported, screenName()) != screenName())
        fmt::print("shown {} {:f}\n", screenName(), now.count());
}

void letMonkeyPlay() {
    static pilot::Monkey monkey(engine::stage(), 1);
    static int frames = 0;
    if (frames == 0) {
        if (screenName() != "TitleScene")
            return;
        // The desktop's device would open the links that the monkey taps.
        engine::runtime().setDevice(std::make_unique<engine::Device>());
    }
    for (int event = 0; event < MONKEY_EVENTS_PER_FRAME; ++event)
        monkey.act();
    engine::runtime().takeExitRequest();
    if (++frames == MONKEY_FRAMES)
        engine::runtime().requestExit();
}

/// On the login screen this half is at rest, whereas the bubble below wobbles.
std::vector<Uint32> upperHalf(SDL_Renderer* renderer) {
    SDL_Rect area{};
    SDL_GetRendererOutputSize(renderer, &area.w, &area.h);
    area.h /= 2;
    std::vector<Uint32> pixels(static_cast<std::size_t>(area.w) * area.h);
    SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, pixels.data(), area.w * 4);
    return pixels;
}

void pressMailButton() {
    for (const pilot::Node& node : pilot::visibleNodes(engine::stage())) {
        engine::NodeInfo info;
        node.object->describe(info);
        if (info.texture != quorvane::Key::mailIconBig)
            continue;
        SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN,
                                   .button = SDL_BUTTON_LEFT,
                                   .state = SDL_PRESSED,
                                   .x = static_cast<int>(node.shown.center().x),
                                   .y = static_cast<int>(node.shown.center().y)}};
        SDL_PushEvent(&press);
        return;
    }
}

void timeTap(SDL_Renderer* renderer) {
    static std::vector<Uint32> lastPicture;
    static int unchangedFrames = 0;
    if (screenName() != "LoginScene")
        return;
    if (auto picture = upperHalf(renderer); picture != lastPicture) {
        if (unchangedFrames >= FRAMES_AT_REST) {
            fmt::print("tap {}\n", unchangedFrames - FRAMES_AT_REST + 1);
            engine::runtime().requestExit();
        }
        lastPicture = std::move(picture);
        unchangedFrames = 0;
    } else if (++unchangedFrames == FRAMES_AT_REST) {
        pressMailButton();
    }
}

} // namespace

extern "C" void __real_SDL_RenderPresent(SDL_Renderer* renderer);

extern "C" void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    const char* variable = std::getenv("QUORVANE_PROBE");
    const std::string_view job = variable ? variable : "start";
    if (job == "tap")
        timeTap(renderer);
    __real_SDL_RenderPresent(renderer);
    reportNewScreen();
    if (job == "play")
        letMonkeyPlay();
    else if (job == "start" && screenName() == "TitleScene")
        engine::runtime().requestExit();
}
