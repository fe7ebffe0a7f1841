/*
 * Gives tests a stage that they drive by hand. The fixture owns the runtime, whose clock moves
 * only when a helper advances it, and the stage, which takes touches directly. A test derives from
 * it, puts its content under root, and then lets time pass or plays out a gesture.
 */
#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace engine {

/// A runtime in a temporary folder with a stage of 1080 x 1920, or of another size, on a virtual clock.
class StageTest : public testing::Test {
protected:
    explicit StageTest(int width = 1080, int height = 1920) : screen(width, height) {}
    ~StageTest() override { std::filesystem::remove_all(folder); }

    void run(double seconds, double framesPerSecond = 60) {
        // The small tolerance keeps a rounding error in the product from adding a frame: 0.1 s at
        // 60 frames gives 6, even if it comes out slightly above 6.
        for (int frame = 0; frame < seconds * framesPerSecond - 1e-6; ++frame)
            clock.advance(1 / framesPerSecond);
    }

    void tap(Point at) {
        screen.press(0, at);
        screen.release(0, at);
    }

    void drag(Point from, Point to, int frames = 10) {
        screen.press(0, from);
        // i is a double so that i / frames is a fraction; with 10 frames the first move covers a
        // tenth of the way.
        for (double i = 1; i <= frames; ++i) {
            clock.advance(1.0 / 60);
            screen.move(0, {from.x + (to.x - from.x) * i / frames, from.y + (to.y - from.y) * i / frames});
        }
        screen.release(0, to);
    }

    const std::filesystem::path folder = testing::TempDir() + "quorvane-stage-" + std::to_string(getpid());
    // Members are built in this order: the runtime needs the folder's path, and the stage is built
    // after the runtime and destroyed before it.
    Runtime clock{{.dataDir = folder, .virtualClockStart = 1'700'000'000, .dotsPerInch = 440}};
    Stage screen;
    Container& root = screen.content();
};

} // namespace engine
