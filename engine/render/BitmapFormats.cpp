#include "engine/render/Bitmap.h"
#include "engine/render/CompressedBitmap.h"

#include <SDL.h>
#include <png.h>
#include <zstd.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

void premultiply(std::uint8_t* pixels, int width, int height) {
    // SDL offers this for ARGB words only; RGBA bytes have their alpha in the same place.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, pixels, width * 4, SDL_PIXELFORMAT_ARGB8888, pixels,
                         width * 4);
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
    premultiply(bitmap.pixels.data(), bitmap.width, bitmap.height);
    return bitmap;
}

/// The packed texture: "QTX1", width and height as little-endian words, and the pixels as one zstd frame.
constexpr std::size_t PACKED_HEADER_BYTES = 12;

std::optional<Size> packedSize(std::string_view bytes) {
    const auto word = [&](std::size_t at) {
        return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8 | byteAt(bytes, at + 2) << 16 |
               byteAt(bytes, at + 3) << 24;
    };
    if (bytes.size() < PACKED_HEADER_BYTES || !isSaneSize(word(4), word(8)))
        return std::nullopt;
    return Size{static_cast<int>(word(4)), static_cast<int>(word(8))};
}

std::optional<Bitmap> decodePacked(std::string_view bytes) {
    const auto size = packedSize(bytes);
    if (!size)
        return std::nullopt;
    Bitmap bitmap(size->width, size->height);
    bytes.remove_prefix(PACKED_HEADER_BYTES);
    if (ZSTD_decompress(bitmap.pixels.data(), bitmap.pixels.size(), bytes.data(), bytes.size()) != bitmap.pixels.size())
        return std::nullopt;
    return bitmap;
}

std::optional<CompressedBitmap> unpackPacked(std::string_view bytes) {
    const auto size = packedSize(bytes);
    if (!size)
        return std::nullopt;
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    if (!context)
        throw std::bad_alloc();
    ZSTD_inBuffer input{bytes.data() + PACKED_HEADER_BYTES, bytes.size() - PACKED_HEADER_BYTES, 0};
    CompressedBitmap::Packer packer(*size);
    std::size_t status = 1;
    for (int y = 0; y < size->height; ++y) {
        ZSTD_outBuffer row{packer.nextRow(), size->width * 4UL, 0};
        while (row.pos < row.size) {
            const std::size_t read = input.pos;
            const std::size_t written = row.pos;
            status = ZSTD_decompressStream(context.get(), &row, &input);
            const bool isStuck = input.pos == read && row.pos == written;
            if (ZSTD_isError(status) || (row.pos < row.size && (status == 0 || isStuck)))
                return std::nullopt;
        }
    }
    // The frame ends with the last row: there are no more pixels, and nothing is cut off.
    std::uint8_t spare = 0;
    ZSTD_outBuffer beyond{&spare, 1, 0};
    while (status != 0) {
        const std::size_t read = input.pos;
        status = ZSTD_decompressStream(context.get(), &beyond, &input);
        if (ZSTD_isError(status) || beyond.pos > 0 || (status != 0 && input.pos == read))
            return std::nullopt;
    }
    // Nor does anything follow the frame.
    if (input.pos != input.size)
        return std::nullopt;
    return packer.finish();
}

/// libpng reports an error by calling back, and leaves through longjmp; the decoding keeps its state here rather than
/// in local variables, which longjmp would leave indeterminate.
struct PngDecoding {
    enum class Outcome { Done, NoPicture, ReadWhole };

    /// In 100,000ths; files marked sRGB have it. Closer than this, libpng corrects nothing.
    static constexpr png_fixed_point SRGB_GAMMA = 45455;
    static constexpr png_fixed_point SRGB_GAMMA_TOLERANCE = 500;

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::string_view rest;
    std::optional<CompressedBitmap::Packer> packer;

    explicit PngDecoding(std::string_view bytes) : rest(bytes) {}
    ~PngDecoding() { png_destroy_read_struct(&png, &info, nullptr); }
    PngDecoding(const PngDecoding&) = delete;
    PngDecoding& operator=(const PngDecoding&) = delete;

    static void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void ignoreWarning(png_structp, png_const_charp) {}
    static void read(png_structp png, png_bytep into, std::size_t length) {
        auto& decoding = *static_cast<PngDecoding*>(png_get_io_ptr(png));
        if (length > decoding.rest.size())
            png_error(png, "cut short");
        std::memcpy(into, decoding.rest.data(), length);
        decoding.rest.remove_prefix(length);
    }

    /// Gives what the simplified reading into 8-bit RGBA gives, for the files of 8 bits a sample without a gamma of
    /// their own, such as ours. Between the calls to libpng nothing is made that longjmp would have to destroy.
    Outcome run() {
        png_set_read_fn(png, this, read);
        png_read_info(png, info);
        const png_uint_32 width = png_get_image_width(png, info);
        const png_uint_32 height = png_get_image_height(png, info);
        if (!isSaneSize(width, height))
            return Outcome::NoPicture;
        // Others need a correction of their gamma, or all their rows at once.
        png_fixed_point gamma = SRGB_GAMMA;
        png_get_gAMA_fixed(png, info, &gamma);
        if (png_get_bit_depth(png, info) > 8 || std::abs(gamma - SRGB_GAMMA) > SRGB_GAMMA_TOLERANCE ||
            png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
            return Outcome::ReadWhole;
        png_set_expand(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != width * 4)
            return Outcome::NoPicture;
        packer.emplace(Size{static_cast<int>(width), static_cast<int>(height)});
        for (png_uint_32 y = 0; y < height; ++y) {
            std::uint8_t* row = packer->nextRow();
            png_read_row(png, row, nullptr);
            premultiply(row, static_cast<int>(width), 1);
        }
        return Outcome::Done;
    }
};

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

std::optional<CompressedBitmap> CompressedBitmap::decode(std::string_view bytes) {
    if (bytes.starts_with("QTX1"))
        return unpackPacked(bytes);
    if (!bytes.starts_with("\xFF\xD8")) {
        const auto decoding = std::make_unique<PngDecoding>(bytes);
        if (!decoding->info)
            return std::nullopt;
        if (setjmp(png_jmpbuf(decoding->png)) != 0)
            return std::nullopt;
        switch (decoding->run()) {
        case PngDecoding::Outcome::Done: return decoding->packer->finish();
        case PngDecoding::Outcome::NoPicture: return std::nullopt;
        case PngDecoding::Outcome::ReadWhole: break;
        }
    }
    // JPEG pictures are photographs of a few hundred pixels.
    const std::optional<Bitmap> whole = Bitmap::decode(bytes);
    return whole ? std::optional(CompressedBitmap(*whole)) : std::nullopt;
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
