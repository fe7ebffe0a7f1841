#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <png.h>
#include <zstd.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>

namespace engine {
namespace {

constexpr std::uint32_t LONGEST_SIDE_PIXELS = 8000;
constexpr std::uint32_t MOST_PIXELS = 4096 * 4096;

/// Checked before decoding, since a tiny file can declare gigabytes of pixels.
bool isSaneSize(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && std::max(width, height) <= LONGEST_SIDE_PIXELS && width * height <= MOST_PIXELS;
}

std::uint32_t byteAt(std::string_view bytes, std::size_t index) {
    return index < bytes.size() ? static_cast<std::uint8_t>(bytes[index]) : 0;
}

std::optional<Bitmap> decodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) || !isSaneSize(image.width, image.height))
        return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        return std::nullopt;
    // SDL offers this for ARGB words only; RGBA bytes have their alpha in the same place.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

/// The packed texture: "QTX1", width and height as little-endian words, and the pixels as one zstd frame.
std::optional<Bitmap> decodePacked(std::string_view bytes) {
    constexpr std::size_t HEADER_BYTES = 12;
    const auto word = [&](std::size_t at) {
        return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8 | byteAt(bytes, at + 2) << 16 |
               byteAt(bytes, at + 3) << 24;
    };
    if (bytes.size() < HEADER_BYTES || !isSaneSize(word(4), word(8)))
        return std::nullopt;
    Bitmap bitmap(static_cast<int>(word(4)), static_cast<int>(word(8)));
    bytes.remove_prefix(HEADER_BYTES);
    if (ZSTD_decompress(bitmap.pixels.data(), bitmap.pixels.size(), bytes.data(), bytes.size()) != bitmap.pixels.size())
        return std::nullopt;
    return bitmap;
}

/// Walks the segments up to the frame header, which has the size.
bool isSaneJpeg(std::string_view bytes) {
    const auto word = [&](std::size_t at) { return byteAt(bytes, at) << 8 | byteAt(bytes, at + 1); };
    for (std::size_t at = 2; word(at) >= 0xFFC0 && word(at) < 0xFFFF; at += 2 + word(at + 2))
        if (word(at) <= 0xFFC2)
            return isSaneSize(word(at + 7), word(at + 5));
    return false;
}

/// libjpeg reports an error by calling back, and the call back leaves through longjmp. So the decoding keeps its state
/// here rather than in local variables, which longjmp would leave indeterminate.
struct JpegDecoding {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf failed{};
    std::optional<Bitmap> bitmap;

    JpegDecoding() {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = [](j_common_ptr info) {
            std::longjmp(reinterpret_cast<JpegDecoding*>(info->client_data)->failed, 1);
        };
        // Warnings, such as a file cut short, would go to standard error.
        errors.output_message = [](j_common_ptr) {};
        info.client_data = this;
        jpeg_create_decompress(&info);
    }
    ~JpegDecoding() { jpeg_destroy_decompress(&info); }
    JpegDecoding(const JpegDecoding&) = delete;
    JpegDecoding& operator=(const JpegDecoding&) = delete;

    /// Between the calls to libjpeg nothing is made that longjmp would have to destroy.
    void run(std::string_view bytes) {
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&info, TRUE);
        const bool isCmyk = info.num_components == 4;
        info.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        bitmap.emplace(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = bitmap->at(0, static_cast<int>(info.output_scanline));
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        if (isCmyk)
            toRgba(*bitmap);
    }

    /// CMYK files come from Adobe's programs, which store the inks inverted.
    static void toRgba(Bitmap& bitmap) {
        for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4) {
            std::uint8_t* pixel = bitmap.pixels.data() + at;
            const unsigned black = pixel[3];
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>(pixel[channel] * black / 255);
            pixel[3] = 255;
        }
    }
};

std::optional<Bitmap> decodeJpeg(std::string_view bytes) {
    if (!isSaneJpeg(bytes))
        return std::nullopt;
    const auto decoding = std::make_unique<JpegDecoding>();
    if (setjmp(decoding->failed) != 0)
        return std::nullopt;
    decoding->run(bytes);
    return std::move(decoding->bitmap);
}

} // namespace

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    if (bytes.starts_with("QTX1"))
        return decodePacked(bytes);
    if (bytes.starts_with("\xFF\xD8"))
        return decodeJpeg(bytes);
    return decodePng(bytes);
}

std::string Bitmap::encodePng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA};
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(length, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &length, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("Cannot encode the picture: ") + image.message);
    file.resize(length);
    return file;
}

} // namespace engine
