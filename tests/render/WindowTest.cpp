#include "engine/controls/ScrollContainer.h"
#include "engine/controls/TextInput.h"
#include "engine/controls/TextureButton.h"
#include "engine/display/Quad.h"
#include "engine/window/Window.h"
#include "tests/render/Studio.h"
#include "tests/support/VirtualDisplay.h"

using namespace engine;

/// A real window on a virtual display, twice the size of its stage, worked by xdotool.
class RealWindow : public Studio {
protected:
    /// Runs the window until the script has been played. In it, `at X Y` points at a position in the window.
    void play(const std::string& script) {
        setenv("DISPLAY", _display.name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("XMODIFIERS", "@im=none", 1);
        ASSERT_EQ(support::ChildProcess({"setxkbmap", "cz"}).finish(), 0);
        const Video video(Video::Kind::Desktop);
        Window window(video, "Probe", {2 * SIDE, 2 * SIDE});

        // The last key tells the loop that it has seen all the events before it.
        stage.on(Stage::KEY_DOWN, stage, [this](const KeyEvent& event) {
            if (event.key == KeyCode::End)
                runtime.requestExit();
        });
        support::ChildProcess user({"sh", "-ec", R"(trap '[ $? = 0 ] || kill $PPID' EXIT
            window=$(xdotool search --sync --name Probe)
            at() { xdotool mousemove --window $window $1 $2; }
            xdotool windowfocus --sync $window
            )" + script + "\nxdotool key End"});
        window.run(stage);
        EXPECT_EQ(user.finish(), 0) << user.errorOutput();
    }

private:
    support::VirtualDisplay _display;
};

TEST_F(RealWindow, AClickADragTheWheelAndCzechTypingReachTheirObjects) {
    int clicks = 0;
    int backPresses = 0;
    auto& button = stage.content().add<TextureButton>(plain(0xFF0000));
    button.setPosition(170, 10);
    button.on(DisplayObject::TRIGGERED, button, [&] { ++clicks; });
    stage.on(Stage::BACK, stage, [&] { ++backPresses; });
    const auto& input = stage.content().add<TextInput>(150, 30, TextInputStyle{{"sans", 20}});
    std::array<ScrollContainer*, 2> lists{};
    for (int i = 0; i < 2; ++i) {
        lists[i] = &stage.content().add<ScrollContainer>(100, 150);
        lists[i]->setPosition(100 * i, 50);
        lists[i]->content().add<Quad>(100, 1000);
    }

    // As on any Czech keyboard, Ž, ť and ň take a dead key.
    play(R"(at 360 40; xdotool click 1 click 8
        at 100 380; xdotool mousedown 1; at 100 300; at 100 200; at 100 120; xdotool mouseup 1
        at 300 300; xdotool click 5
        at 100 30; xdotool click 1
        xdotool key dead_caron Z l u dead_caron t o u ccaron k yacute space k uring dead_caron n)");

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backPresses, 1);
    EXPECT_GT(lists[0]->scrollPosition(), 50);
    EXPECT_GT(lists[1]->scrollPosition(), 0);
    EXPECT_EQ(input.text(), "Žluťoučký kůň");
}

TEST_F(RealWindow, NoFramesRunWhileItIsOffTheScreen) {
    std::vector<double> times;
    const auto note = [&](const char* file) {
        times.push_back(runtime.time());
        std::filesystem::create_directory(folder.path() / file);
    };
    runtime.on(Runtime::DEACTIVATE, stage, [&] { note("hidden"); });
    runtime.on(Runtime::ACTIVATE, stage, [&] { note("shown"); });

    play("cd " + folder.path().string() + R"(
        await() { timeout 60 sh -c "until [ -e $1 ]; do sleep 0.05; done"; }
        xdotool windowunmap $window; await hidden; sleep 0.3
        xdotool windowmap --sync $window; await shown
        xdotool windowfocus --sync $window)");

    ASSERT_EQ(times.size(), 2U);
    EXPECT_EQ(times[0], times[1]);
}
