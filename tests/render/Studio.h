/*
 * Puts a small stage, a runtime on a virtual clock and an asset manager under a rendering test,
 * and turns the stage into a bitmap whose pixels the test can read. The camera is made on first
 * use and kept for later shots. Test pictures are painted pixel by pixel, and the matcher at the
 * end compares colours with some tolerance.
 */
#pragma once

#include "engine/assets/AssetManager.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/window/Camera.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// A white stage with the game's text face, and a camera to see what it really shows.
class Studio : public testing::Test {
protected:
    static constexpr int SIDE = 200;

    Studio() { assets.addOutlineFont("sans", "assets/font/SourceSansPro-Regular.ttf"); }

    engine::Bitmap shoot(engine::Size size = {SIDE, SIDE}) { return camera().shoot(stage, size); }

    engine::Camera& camera() { return _camera ? *_camera : _camera.emplace(); }

    static engine::Color colorAt(const engine::Bitmap& bitmap, int x, int y) {
        const std::uint8_t* pixel = bitmap.at(x, y);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    /// A picture whose pixel at x, y has the opaque colour `paint(x, y)`.
    template <class Paint>
    static engine::Bitmap painted(int width, int height, Paint paint) {
        engine::Bitmap bitmap(width, height);
        // 0xFF8000 becomes 0xFF8000FF, which is read from the top byte down as 255, 128, 0 and
        // 255.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int channel = 0; channel < 4; ++channel)
                    bitmap.at(x, y)[channel] = static_cast<std::uint8_t>((paint(x, y) << 8 | 0xFFU) >> (24 - 8 * channel));
        return bitmap;
    }

    static engine::Texture plain(engine::Color color, int side = 20) {
        return engine::Texture::fromBitmap(painted(side, side, [color](int, int) { return color; }));
    }

    // Stands before the runtime, which takes its path while being built and is destroyed before
    // it.
    support::TemporaryFolder folder;
    engine::Runtime runtime{{.dataDir = folder.path(), .virtualClockStart = 0}};
    engine::AssetManager assets;
    engine::Stage stage{SIDE, SIDE};

private:
    std::optional<engine::Camera> _camera;
};

// Compares red, green and blue separately and ignores higher bits: 0x13 is about 0x10, but 0x14 is
// not.
MATCHER_P(IsAbout, color, "") {
    *result_listener << "which is 0x" << std::hex << arg;
    for (const int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(color >> shift & 0xFF)) > 3)
            return false;
    return true;
}
