/*
 * Checks how picture and document files become pixels, textures and XML, and how broken ones are
 * reported. Two helpers build JPEG and PNG files in memory with libjpeg and libpng, and the
 * decoders are held against known colours or against each other. The fixture writes files into the
 * test's folder, loads them and keeps what the callbacks report, which the tests read as soon as
 * load() returns.
 */
#include "engine/display/Image.h"
#include "engine/render/CompressedBitmap.h"
#include "engine/runtime/Files.h"
#include "tests/render/Studio.h"

#include <pugixml.hpp>

#include <cstdio>

#include <jpeglib.h>
#include <png.h>
#include <zstd.h>

using namespace engine;

class AssetLoading : public Studio {
protected:
    std::string write(const std::string& name, const std::string& content) {
        writeFileAtomically(folder.path() / name, content);
        return folder.path() / name;
    }

    void load(std::vector<std::string> files) {
        // One test loads several times; without this, the fractions of an earlier load would be
        // judged together with those of the next.
        progress.clear();
        failure.clear();
        assets.load(std::move(files), {assets, [this](double fraction) { progress.push_back(fraction); }},
                    {assets, [this](const std::string& message) { failure = message; }});
        runtime.advance(0);
    }

    std::vector<double> progress;
    std::string failure;
};

/// A JPEG file of `width` x 8 pixels whose samples, `components` a pixel, are `left` on the left half and `right` on
/// the right. A CMYK file stores its inks inverted, as Adobe's programs do.
std::string jpegFile(J_COLOR_SPACE space, int components, std::vector<int> left, std::vector<int> right) {
    constexpr int WIDTH = 16;
    constexpr int HEIGHT = 8;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* file = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates the memory itself. The pointer and size are final
    // only after jpeg_finish_compress(), and the caller has to free the buffer.
    jpeg_mem_dest(&info, &file, &size);
    info.image_width = WIDTH;
    info.image_height = HEIGHT;
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row;
    for (int x = 0; x < WIDTH; ++x)
        for (const int sample : x < WIDTH / 2 ? left : right)
            row.push_back(static_cast<JSAMPLE>(sample));
    for (JSAMPROW rows = row.data(); info.next_scanline < HEIGHT;)
        jpeg_write_scanlines(&info, &rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(file), size);
    std::free(file);
    return bytes;
}

TEST_F(AssetLoading, DecodesColourGreyAndCmykJpegFilesToOpaquePixels) {
    struct Case {
        std::string file;
        Color left, right;
    };
    for (const Case& example : {
             // In the inverted CMYK samples 255 means no ink: {255, 0, 255, 255} is full magenta,
             // 0xFF00FF, and {255, 255, 255, 128} leaves 128 of 255 in each channel, 0x808080.
             Case{jpegFile(JCS_RGB, 3, {255, 0, 0}, {0, 0, 255}), 0xFF0000, 0x0000FF},
             Case{jpegFile(JCS_GRAYSCALE, 1, {0x40}, {0xC0}), 0x404040, 0xC0C0C0},
             Case{jpegFile(JCS_CMYK, 4, {255, 0, 255, 255}, {255, 255, 255, 128}), 0xFF00FF, 0x808080},
         }) {
        const std::optional<Bitmap> bitmap = Bitmap::decode(example.file);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->width, 16);
        EXPECT_EQ(bitmap->height, 8);
        // Columns 2 and 13 keep clear of the border at column 8, where JPEG's coarser colour
        // samples may mix the two halves.
        EXPECT_THAT(Studio::colorAt(*bitmap, 2, 4), IsAbout(example.left));
        EXPECT_THAT(Studio::colorAt(*bitmap, 13, 4), IsAbout(example.right));
        EXPECT_EQ(bitmap->at(13, 4)[3], 255);
    }
    // A second frame header in place of the Huffman tables makes libjpeg give up half way.
    std::string damaged = jpegFile(JCS_RGB, 3, {255, 0, 0}, {0, 0, 255});
    damaged[damaged.find("\xFF\xC4") + 1] = '\xC9';
    EXPECT_FALSE(Bitmap::decode(damaged));
}

/// A PNG file in one of libpng's formats, of pixels with every kind of colour and alpha.
std::string pngFile(png_uint_32 format) {
    png_image image{.version = PNG_IMAGE_VERSION, .width = 300, .height = 90, .format = format};
    // PNG_IMAGE_COLORMAP_SIZE multiplies by this count, so it has to be set before the colour map
    // is allocated.
    if (format & PNG_FORMAT_FLAG_COLORMAP)
        image.colormap_entries = 256;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    std::vector<std::uint8_t> colours(PNG_IMAGE_COLORMAP_SIZE(image));
    // The samples run 0, 131, 7, 138 and so on through 0 to 254 before they repeat, as 131 and 255
    // share no factor. As indices they therefore stay within the 256 entries of the colour map.
    for (auto* samples : {&pixels, &colours})
        for (std::size_t i = 0; i < samples->size(); ++i)
            (*samples)[i] = static_cast<std::uint8_t>(i * 131 % 255);
    png_alloc_size_t length = 0;
    // This call only measures; the next one writes into a buffer of that length.
    png_image_write_get_memory_size(image, length, 0, pixels.data(), 0, colours.data());
    std::string file(length, '\0');
    png_image_write_to_memory(&image, file.data(), &length, 0, pixels.data(), 0, colours.data());
    file.resize(length);
    return file;
}

TEST_F(AssetLoading, PicturesPackedWhileTheyAreReadHoldWhatAWholeReadingGives) {
    const std::string atf = *readFile(runtime.directories().application / "assets/gfx/LDPI/login.atf");
    Bitmap tiny(2, 2);
    std::string longer(ZSTD_compressBound(64), '\0');
    longer.resize(ZSTD_compress(longer.data(), longer.size(), std::string(64, '\x55').data(), 64, 1));
    // The length 12 is given because the literal holds zero bytes: converted without it, the
    // string would end after five characters.
    const std::string tooManyPixels = std::string("QTX1\x02\0\0\0\x02\0\0\0", 12) + longer;
    // For the shortened and lengthened files no outcome is laid down here, only that both decoders
    // agree on whether the file can be read and, if so, on each byte of its pixels.
    for (const std::string& file :
         {pngFile(PNG_FORMAT_RGBA), pngFile(PNG_FORMAT_RGB), pngFile(PNG_FORMAT_GRAY), pngFile(PNG_FORMAT_GA),
          pngFile(PNG_FORMAT_LINEAR_RGB_ALPHA), pngFile(PNG_FORMAT_RGBA_COLORMAP), atf, atf.substr(0, atf.size() - 3),
          atf + "junk", tooManyPixels, jpegFile(JCS_RGB, 3, {255, 0, 0}, {0, 0, 255})}) {
        const std::optional<Bitmap> whole = Bitmap::decode(file);
        const std::optional<CompressedBitmap> packed = CompressedBitmap::decode(file);
        ASSERT_EQ(packed.has_value(), whole.has_value()) << file.size();
        ASSERT_FALSE(file.empty());
        if (!whole)
            continue;
        const Rect all{0, 0, 1.0 * whole->width, 1.0 * whole->height};
        EXPECT_EQ(packed->cut({&all, 1}).front().pixels, whole->pixels) << file.size();
    }
}

TEST_F(AssetLoading, KeepsRegionsAndDocumentsByNameAndPremultipliesPictures) {
    Bitmap sheet = painted(20, 10, [](int, int) { return 0xFF0000; });
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            sheet.at(x, y)[3] = 128;
    load({write("sheet.xml",
                R"(<Atlas image="sheet.png"><Region name="half.png" x="10" y="0" width="10" height="8"/></Atlas>)"),
          write("sheet.png", sheet.encodePng()), write("config.xml", "<config/>"), "assets/gfx/LDPI/login.atf"});

    // Four files make steps of a quarter, which a double holds exactly, so plain equality works.
    EXPECT_EQ(progress, (std::vector{0.25, 0.5, 0.75, 1.0}));
    EXPECT_TRUE(assets.xml("config").child("config"));
    EXPECT_TRUE(assets.texture("login"));
    stage.setBackgroundColor(0x0000FF);
    EXPECT_EQ(stage.content().add<Image>(assets.texture("half.png")).bounds(), (Rect{0, 0, 10, 8}));
    // Red at alpha 128 over blue gives 255 * 128 / 255 = 0x80 red and 255 * 127 / 255 = 0x7F blue.
    // Under premultiplied blending, a picture whose red had not been multiplied would show 0xFF
    // there.
    EXPECT_THAT(colorAt(shoot(), 5, 5), IsAbout(0x80007F));
}

TEST_F(AssetLoading, ADamagedFileFailsByNameAndProgressNeverEnds) {
    const std::string png = painted(50, 50, [](int x, int y) { return x * y * 977; }).encodePng();
    const std::string atf = *readFile(runtime.directories().application / "assets/gfx/LDPI/login.atf");
    for (const std::string& file :
         {write("cut.png", png.substr(0, png.size() / 2)), write("cut.atf", atf.substr(0, 500)),
          write("huge.atf", "QTX1\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F"), write("cut.jpg", "\xFF\xD8\xFF\xC0"),
          write("cut.xml", "<config><param"), write("lonely.xml", "<Atlas/>"), std::string("missing.png")}) {
        // The intact file beside the bad one gives the load something that can succeed, yet
        // progress must not reach 1. The check on progress also passes if no fraction was reported
        // at all.
        load({file, write("good.png", png)});
        EXPECT_THAT(failure, testing::HasSubstr(file));
        EXPECT_THAT(progress, testing::Each(testing::Lt(1)));
    }
}
