/*
 * Draws small scenes and compares the pixels of the shot with colours worked out by hand, with a
 * simple model of the scene or with another shot of it. Most tests follow one path: build textures
 * with painted() or plain(), hang objects into the stage's content, call shoot() and look at
 * single pixels. Where two shots are compared, the state between them is what is tested, so the
 * order of shots and changes matters.
 */
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/render/ColorMatrix.h"
#include "engine/render/CompressedBitmap.h"
#include "engine/text/TextField.h"
#include "engine/window/Viewport.h"
#include "tests/render/Studio.h"

using namespace engine;
using Drawing = Studio;

TEST_F(Drawing, TintAlphaBlendModesAndFiltersGiveTheirColours) {
    auto swapRedAndBlue =
        std::make_shared<ColorMatrix>(ColorMatrix{{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}});
    // Over the background 0x404040 the picture 0x804020 gives, with alpha 0.5, the mean of the
    // two, 0x604030, and with Add their sum, 0xC08060. The tint multiplies each channel, so green
    // becomes 0x40 * 0x80 / 255 = 0x20 and blue 0. The matrix has a row for each output channel,
    // so its first row takes red from blue.
    const std::pair<std::function<void(Image&)>, Color> CASES[] = {
        {[](Image&) {}, 0x804020},
        {[](Image& image) { image.setColor(0xFF8000); }, 0x802000},
        {[](Image& image) { image.setAlpha(0.5); }, 0x604030},
        {[](Image& image) { image.setBlendMode(BlendMode::Add); }, 0xC08060},
        {[&](Image& image) { image.setFilter(swapRedAndBlue); }, 0x204080}};
    stage.setBackgroundColor(0x404040);
    // The left half is green, so that a sub-texture read from the wrong place shows at once.
    const Texture sheet = Texture::fromBitmap(painted(40, 20, [](int x, int) { return x < 20 ? 0x00FF00 : 0x804020; }));
    for (const auto& [change, expected] : CASES) {
        stage.content().disposeChildren();
        change(stage.content().add<Image>(sheet.subTexture({20, 0, 20, 20})));
        EXPECT_THAT(colorAt(shoot(), 10, 10), IsAbout(expected));
    }
}

TEST_F(Drawing, NestedClipsCutTurnedPicturesWithoutShiftingThem) {
    auto& outer = stage.content().add<Container>();
    auto& inner = outer.add<Container>();
    // Red is twice the column and green twice the row, so each colour tells which part of the
    // picture it came from.
    auto& image =
        inner.add<Image>(Texture::fromBitmap(painted(120, 120, [](int x, int y) { return x << 17 | y << 1; })));
    image.centerPivot();
    image.setPosition(100, 100);
    image.setRotation(0.5);
    const Bitmap whole = shoot();

    // The clips span x 70 to 200, y 0 to 120 and x 0 to 150, y 60 to 200. They share x 70 to 150,
    // y 60 to 120, the Rect{70, 60, 80, 60} tested below.
    outer.setClipRect(Rect{70, 0, 130, 120});
    inner.setClipRect(Rect{0, 60, 150, 140});
    const Bitmap clipped = shoot();
    for (int y = 45; y < 155; y += 7)
        for (int x = 50; x < 160; x += 7)
            ASSERT_THAT(colorAt(clipped, x, y),
                        IsAbout(Rect{70, 60, 80, 60}.contains({x + 0.5, y + 0.5}) ? colorAt(whole, x, y) : 0xFFFFFF))
                << x << ", " << y;
}

TEST_F(Drawing, RegroupingIntoBatchesNeverChangesWhatLiesOnTop) {
    const std::array<Color, 4> colors{0xFF0000, 0x00FF00, 0x0000FF, 0x777777};
    const std::array<Texture, 3> pages{plain(colors[0]), plain(colors[1]), plain(colors[2])};
    std::vector<std::pair<Rect, Color>> shapes;
    for (int i = 0; i < 150; ++i) {
        const int kind = runtime.random().below(4);
        DisplayObject& shape = kind < 3 ? static_cast<DisplayObject&>(stage.content().add<Image>(pages[kind]))
                                        : stage.content().add<Quad>(20, 20, colors[kind]);
        shape.setPosition(runtime.random().below(SIDE) - 10, runtime.random().below(SIDE) - 10);
        shapes.emplace_back(shape.bounds(), colors[kind]);
    }
    // The model goes through the shapes in the order they were added and lets the last one that
    // contains the pixel's centre win, which is what drawing without any regrouping would show.
    const Bitmap expected = painted(SIDE, SIDE, [&](int x, int y) {
        Color top = 0xFFFFFF;
        for (const auto& [box, color] : shapes)
            top = box.contains({x + 0.5, y + 0.5}) ? color : top;
        return top;
    });
    EXPECT_TRUE(shoot().pixels == expected.pixels);
}

TEST_F(Drawing, ClippedRowsOfSkinsIconsLinesAndTextTakeOneDrawCallAPage) {
    const Texture skin = plain(0xDDDDDD);
    const Texture icon = plain(0xFF0000, 10);
    for (int i = 0; i < 10; ++i) {
        auto& row = stage.content().add<Container>();
        // Rows start 20 apart and are clipped to a height of 18, so they never overlap and their
        // parts can be regrouped across rows without changing the picture.
        row.setY(20 * i);
        row.setClipRect(Rect{0, 0, 180, 18});
        row.add<Image>(skin).setWidth(SIDE);
        row.add<Image>(icon).setBlendMode(BlendMode::Add);
        row.add<Quad>(100, 2, 0x000000);
        row.add<TextField>(100, 14, "Row", TextFormat{"sans", 10});
    }
    stage.content().add<Image>(plain(0x00FF00)).setX(-50);
    shoot();
    // Ten clipped rows of four objects each come to three calls, so neither a clip nor the Add
    // mode may cost a call of its own.
    EXPECT_EQ(camera().drawCalls(), 3);
}

TEST_F(Drawing, FineDetailAveragesOutWhenScaledDown) {
    stage.content()
        .add<Image>(Texture::fromBitmap(painted(400, 400, [](int x, int) { return x % 4 == 0 ? 0 : 0xFFFFFF; })))
        .setScale(0.125);
    const Bitmap shot = shoot();
    // Each pixel covers eight columns, two of them black, so the mean is 255 * 3 / 4 = 191 = 0xBF.
    // The picture is 50 pixels wide now, and its outermost columns are left out.
    for (int x = 1; x < 49; ++x)
        ASSERT_THAT(colorAt(shot, x, 25), IsAbout(0xBFBFBF));
}

TEST_F(Drawing, APictureThatIsLaterScaledDownLooksAsOneScaledDownAtOnce) {
    const Texture stripes =
        Texture::fromBitmap(painted(400, 400, [](int x, int y) { return (x + y) % 5 == 0 ? 0 : 0x3366CC; }));
    auto& image = stage.content().add<Image>(stripes);
    shoot();
    image.setScale(0.2);
    const Bitmap later = shoot();

    // Now it is sent scaled down the first time.
    camera().renderer().forgetPages();
    EXPECT_TRUE(shoot().pixels == later.pixels);
    // Two empty shots would be equal as well; this rules them out.
    EXPECT_THAT(colorAt(later, 40, 40), testing::Not(IsAbout(0xFFFFFF)));
}

TEST_F(Drawing, AFlattenedContainerKeepsItsPictureAndStillMoves) {
    stage.setBackgroundColor(0x101010);
    auto& group = stage.content().add<Container>();
    auto& child = group.add<Image>(plain(0x200000));
    group.flatten();
    // Hiding the child after flatten() must not show: the kept picture still adds 0x200000 to
    // 0x101010, while the group's later position and blend mode do apply. Only the second
    // flatten() takes in the hidden child and leaves the bare background.
    child.setVisible(false);
    group.setX(100);
    group.setBlendMode(BlendMode::Add);
    EXPECT_THAT(colorAt(shoot(), 110, 10), IsAbout(0x301010));
    group.flatten();
    EXPECT_THAT(colorAt(shoot(), 110, 10), IsAbout(0x101010));
}

TEST_F(Drawing, ACompressedPictureOfManyBandsArrivesWhole) {
    const Bitmap wide = painted(1500, SIDE, [](int x, int y) { return x % 256 << 16 | y << 8 | x * y % 256; });
    stage.content().add<Image>(Texture::fromBitmap(CompressedBitmap(wide)));
    const Bitmap shot = shoot();
    for (int y = 0; y < SIDE; ++y)
        ASSERT_THAT(colorAt(shot, 77, y), IsAbout(colorAt(wide, 77, y))) << "in row " << y;
}

TEST_F(Drawing, EverythingComesBackAfterALostContext) {
    assets.load({"assets/icon.png"}, {}, {});
    runtime.advance(0);
    stage.content().add<Image>(assets.texture("icon")).scaleToWidth(100);
    auto& filtered = stage.content().add<Image>(plain(0x336699));
    auto contrast = std::make_shared<ColorMatrix>();
    contrast->adjustContrast(1);
    filtered.setFilter(contrast);
    auto& label = stage.content().add<TextField>(SIDE, SIDE, "First", TextFormat{"sans", 30});
    // This shot comes before the text changes, so that the label needs new glyphs after it has
    // already been drawn once.
    shoot();
    label.setText("Glyphs added");
    const Bitmap before = shoot();

    camera().renderer().forgetPages();
    EXPECT_TRUE(shoot().pixels == before.pixels);
    EXPECT_NE(colorAt(before, 50, 50), 0xFFFFFFU);
}

TEST_F(Drawing, AStageOfAnotherShapeIsFittedBetweenBars) {
    // The stage is 200 x 200, so it is doubled and leaves bars of 100 pixels at the left and right
    // of the target. The quad reaches past both sides of the stage and would spill into the bars
    // if it were not cut off.
    stage.content().add<Quad>(1000, 100, 0xFF0000).setX(-400);
    const Size target{600, 400};
    const Bitmap shot = shoot(target);
    EXPECT_EQ(colorAt(shot, 100, 199), 0xFF0000U);
    EXPECT_EQ(colorAt(shot, 499, 200), 0xFFFFFFU);
    // The first point lies beside the quad and the second below its height, so quad pixels in the
    // left bar would make them differ.
    EXPECT_EQ(colorAt(shot, 99, 100), colorAt(shot, 500, 300));
    EXPECT_EQ(Viewport(stage, target).toStage({300, 100}), (Point{100, 50}));
}
