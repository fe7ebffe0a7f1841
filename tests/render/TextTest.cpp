/*
 * Checks text layout and drawing from two sides: through the measurements a text field reports,
 * such as carets, line height and clipping, and through the pixels of a shot of the stage. Fields
 * are added to the stage's content and stay there until disposed of, so a test that looks for ink
 * first removes the fields it does not mean to measure. Font files for the bitmap and error cases
 * are written to the temporary folder.
 */
#include "engine/runtime/Files.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/OutlineFont.h"
#include "engine/text/TextField.h"
#include "tests/render/Studio.h"

using namespace engine;

class Text : public Studio {
protected:
    TextField& field(double width, double height, const std::string& text, double size = 20) {
        return stage.content().add<TextField>(width, height, text, TextFormat{"sans", size});
    }

    // Rounds to the nearest whole line, so a small difference between the text's height and a
    // multiple of the line height does no harm.
    static int lineCount(const TextField& field) {
        return static_cast<int>(std::lround(field.textBounds().height / field.lineHeight()));
    }

    // Unites the one-pixel squares of all dark pixels. Only green is read, so red text on white
    // counts as ink just as black does. A blank shot gives a default Rect.
    static Rect inkBounds(const Bitmap& shot) {
        std::optional<Rect> ink;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                if (const Rect pixel{1.0 * x, 1.0 * y, 1, 1}; shot.at(x, y)[1] < 128)
                    ink = ink ? ink->united(pixel) : pixel;
        return ink.value_or(Rect());
    }
};

TEST_F(Text, BreaksAtWordEndsHyphensAndLineBreaksAndInsideWordsOnlyWhenItMust) {
    // The numbers are the indices at which a new line starts. In "mmm mmm" that is 4, since the
    // space at 3 stays on the first line; "\r\n" makes one break, not two.
    const std::pair<const char*, std::vector<int>> CASES[] = {{"mmm mmm", {4}}, {"mmm   mmm", {6}}, {"i\n\ni", {2, 3}},
                                                              {"i\r\ni", {3}},  {"mmm-mmm", {4}},   {"mmmmmmmmm", {5}},
                                                              {"i i i i", {}}};
    for (const auto& [text, expectedStarts] : CASES) {
        TextField& label = field(90, 0, text);
        label.setAutoSize(AutoSize::Vertical);
        std::vector<int> starts;
        // A caret lower than the one before it marks the start of a line.
        for (int i = 1; text[i]; ++i)
            if (label.caretRect(i).y > label.caretRect(i - 1).y)
                starts.push_back(i);
        EXPECT_EQ(starts, expectedStarts) << text;
        EXPECT_NEAR(label.height(), label.lineHeight() * (starts.size() + 1), 1);
    }
}

TEST_F(Text, ShrinksRatherThanSplitAWordAndIsClippedOnlyBelowHalfSize) {
    // The line height at the full size of 20, against which the shrunken fields are measured.
    const double fullLine = field(200, 200, "x").lineHeight();
    TextField& word = field(100, 200, "Nejneobhospodař");
    EXPECT_EQ(lineCount(word), 1);
    EXPECT_LT(word.lineHeight(), fullLine);
    EXPECT_GT(word.textBounds().width, 90);
    EXPECT_FALSE(word.isClipped());

    TextField& sentence = field(100, 30, "Příliš žluťoučký kůň úpěl ódy");
    EXPECT_FALSE(sentence.isClipped());
    // The same sentence no longer fits at full size, so it was shrinking that kept it whole above.
    sentence.setShrinkToFit(false);
    EXPECT_TRUE(sentence.isClipped());

    TextField& flood = field(100, 30, std::string(300, 'm'));
    EXPECT_TRUE(flood.isClipped());
    // Shrinking stops at half size even though the text still does not fit.
    EXPECT_DOUBLE_EQ(flood.lineHeight(), fullLine / 2);
    word.dispose();
    sentence.dispose();
    // This is the "x" field from the first line. With it gone only the flood is left, and its ink
    // must end within its height of 30.
    stage.content().childAt(0).dispose();
    EXPECT_LE(inkBounds(shoot()).bottom(), 30);
}

TEST_F(Text, IsKernedAndFindsEveryCaretAgain) {
    EXPECT_LT(field(0, 0, "AV").naturalWidth(),
              field(0, 0, "A").naturalWidth() + field(0, 0, "V").naturalWidth() - 0.5);

    // The text has 23 characters, so 23 is the caret after the last space. Indices count
    // characters, not UTF-8 bytes.
    const TextField& label = field(120, 200, "Žluťoučký kůň fi\nskáče ");
    for (int index = 0; index <= 23; ++index)
        EXPECT_EQ(label.caretIndexAt(label.caretRect(index).center()), index);
}

TEST_F(Text, InkLiesWhereTheAlignmentsPutIt) {
    TextField& label = field(SIDE, SIDE, "H");
    for (int step = 0; step < 3; ++step) {
        // The steps go from bottom left to top right: the ink's centre is expected near (7.5,
        // 188.5), then (99.5, 100.5), then (191.5, 12.5).
        label.setFormat({"sans", 20, 0x000000, false, static_cast<HAlign>(step), static_cast<VAlign>(2 - step)});
        const Point ink = inkBounds(shoot()).center();
        EXPECT_NEAR(ink.x, 7.5 + 92.5 * step, 1.5);
        EXPECT_NEAR(ink.y, 188.5 - 88 * step, 1.5);
    }
}

TEST_F(Text, AnEnlargedStageShowsTheSamePixelsAsALargerFont) {
    TextField& label = field(SIDE, SIDE, "Kůň", 20);
    shoot();
    runtime.advance(1.0 / 60);
    shoot({3 * SIDE, 3 * SIDE});
    // Only the second large shot is compared, so the result does not hang on what the first one
    // shows.
    const Bitmap enlarged = shoot({3 * SIDE, 3 * SIDE});

    // Now the stage is as large as the shot, and size 60 is drawn unscaled where size 20 was
    // enlarged three times.
    stage.setSize(3 * SIDE, 3 * SIDE);
    label.dispose();
    field(3 * SIDE, 3 * SIDE, "Kůň", 60);
    // Two blank shots would be equal as well, so there must be ink.
    EXPECT_GT(inkBounds(enlarged).width, 90);
    EXPECT_TRUE(shoot({3 * SIDE, 3 * SIDE}).pixels == enlarged.pixels);
}

TEST_F(Text, OutlivesTheAtlasPageThatItWasDrawnFrom) {
    field(SIDE, 40, "Stays");
    const Bitmap before = shoot();
    // Thirty sizes of large letters are drawn and dropped in turn while the first field stays on
    // the stage untouched.
    for (int size = 200; size < 230; ++size) {
        TextField& filler = field(2000, 400, "ABCDEFG", size);
        shoot({SIDE, SIDE});
        filler.dispose();
    }
    EXPECT_TRUE(shoot().pixels == before.pixels);
}

TEST_F(Text, ABitmapFontIsScaledKernedAndTinted) {
    writeFileAtomically(folder.path() / "blocks.png", painted(30, 30, [](int, int) { return 0xFFFFFF; }).encodePng());
    writeFileAtomically(folder.path() / "blocks.fnt", R"(<Font face="Blocks" size="10" lineHeight="12" base="10">
        <Glyph code="353" x="5" y="5" width="6" height="6" xOffset="2" yOffset="3" advance="12"/>
        <Kerning first="353" second="353" amount="-2"/></Font>)");
    assets.load({folder.path() / "blocks.fnt", folder.path() / "blocks.png"}, {}, {});
    runtime.advance(0);

    const auto& label = stage.content().add<TextField>(
        SIDE, SIDE, "šš", TextFormat{"Blocks", 20, 0xFF0000, false, HAlign::Left, VAlign::Top});
    // Size 20 doubles a font of size 10: (12 - 2 + 12) * 2 = 44. The ink starts at 2 * 2 = 4, the
    // second glyph at (10 + 2) * 2 = 24, and it ends at 24 + 12 = 36, which makes 32 wide.
    EXPECT_DOUBLE_EQ(label.naturalWidth(), 44);
    const Bitmap shot = shoot();
    // This page has no clear margin, so the pixel around each glyph shows as well.
    EXPECT_EQ(inkBounds(shot), (Rect{4, 6, 32, 12}.inflated(2)));
    EXPECT_EQ(colorAt(shot, 10, 10), 0xFF0000U);
}

TEST_F(Text, AFontThatCannotBeReadIsAClearError) {
    writeFileAtomically(folder.path() / "empty.ttf", "");
    writeFileAtomically(folder.path() / "words.ttf", "no outlines here");
    for (const char* name : {"missing.ttf", "empty.ttf", "words.ttf"})
        EXPECT_THROW(OutlineFont((folder.path() / name).string(), std::make_shared<GlyphAtlas>()), std::runtime_error)
            << name;
}
