/*
 * Measures what a frame costs when many sprites move: each iteration advances the runtime, which
 * runs the sprites' handlers, and then paints the stage into a Frame. The count of its batches is
 * reported beside the time.
 */
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Frame.h"
#include "engine/runtime/Runtime.h"
#include "engine/window/Viewport.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr engine::Size STAGE{1080, 1920};
constexpr int SPRITE_PIXELS = 64;
constexpr int PICTURES_IN_ATLAS = 16;

/// One frame's updating and batching of sprites that each move and turn in a frame handler of their own.
void movingSprites(benchmark::State& state) {
    const support::TemporaryFolder folder;
    engine::Runtime runtime({.dataDir = folder.path()});
    engine::Stage stage(STAGE.width, STAGE.height);
    const auto atlas = engine::Texture::fromBitmap(engine::Bitmap(PICTURES_IN_ATLAS * SPRITE_PIXELS, SPRITE_PIXELS));
    for (int i = 0; i < state.range(0); ++i) {
        // Sprites take the atlas's pictures in turn: number 17 gets picture 1, at x = 64.
        auto& sprite = stage.content().add<engine::Image>(atlas.subTexture({1.0 * (i % PICTURES_IN_ATLAS) * SPRITE_PIXELS, 0, SPRITE_PIXELS, SPRITE_PIXELS}));
        sprite.centerPivot();
        sprite.setPosition(engine::random() * STAGE.width, engine::random() * STAGE.height);
        sprite.onEnterFrame([&sprite, speed = 50 + 200 * engine::random()](double seconds) {
            // Past the bottom edge a sprite starts again at the top: 1925 becomes 5.
            sprite.setY(std::fmod(sprite.y() + speed * seconds, STAGE.height));
            sprite.setRotation(sprite.rotation() + seconds);
        });
    }

    engine::Frame frame;
    for ([[maybe_unused]] auto iteration : state) {
        // A fixed step moves the sprites equally far however long the real frame took.
        runtime.advance(1.0 / 60);
        engine::Viewport(stage, STAGE).paint(frame);
    }
    state.counters["drawCalls"] = static_cast<double>(frame.batches().size());
}

BENCHMARK(movingSprites)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
