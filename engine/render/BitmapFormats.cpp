#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <png.h>
#include <zstd.h>

#include <memory>
#include <mutex>
#include <stdexcept>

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
        return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8 | byteAt(bytes, at + 2) << 16 | byteAt(bytes, at + 3) << 24;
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

std::optional<Bitmap> decodeJpeg(std::string_view bytes) {
    static std::once_flag initialised;
    std::call_once(initialised, IMG_Init, IMG_INIT_JPG);
    if (!isSaneJpeg(bytes))
        return std::nullopt;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, "JPG"), SDL_FreeSurface);
    if (!surface)
        return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4) != 0)
        return std::nullopt;
    return bitmap;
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
    png_image image{.version = PNG_IMAGE_VERSION, .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height), .format = PNG_FORMAT_RGBA};
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(length, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &length, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("Cannot encode the picture: ") + image.message);
    file.resize(length);
    return file;
}

} // namespace engine
