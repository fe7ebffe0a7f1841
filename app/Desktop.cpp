#include "app/Desktop.h"

#include "app/Launcher.h"
#include "engine/http/OpeningDelay.h"
#include "engine/window/DesktopDevice.h"
#include "engine/window/Window.h"

namespace app {

int runOnDesktop(int argc, const char* const* argv, const Edition& edition) {
    return runProgram(argc, argv, Program::Game, [&](const Options& options) {
        const engine::Video video(engine::Video::Kind::Desktop);
        const engine::Size size = options.size.value_or(video.fittedToScreen(DEFAULT_STAGE_SIZE));
        Launcher launcher(options, size);
        engine::runtime().setDevice(std::make_unique<engine::DesktopDevice>());

        auto decodingIcon =
            std::async(std::launch::async, [file = engine::runtime().directories().application / "assets/icon.png"] {
                return engine::Bitmap::decode(engine::readFile(file).value_or(""));
            });
        engine::Window window(video, "Quorvane", size);

        // Opening libcurl would hold up the first frame, and so would sending the display a quarter of a megabyte of
        // icon: both wait until that frame is on screen. Frame handlers run as a frame begins. A virtual clock waits
        // for the transfers before every frame instead.
        engine::http::OpeningDelay delayingTransfers;
        if (options.clockStart)
            delayingTransfers.end();
        int frames = 0;
        engine::Subscription awaitingFirstFrame = engine::runtime().everyFrame(engine::runtime(), [&](double) {
            if (++frames < 2)
                return;
            awaitingFirstFrame.cancel();
            delayingTransfers.end();
            if (auto icon = decodingIcon.get())
                window.setIcon(std::move(*icon));
        });
        launcher.startGame(edition);
        window.run(launcher.stage());
        engine::runtime().throwIfFailed();
    });
}

} // namespace app
