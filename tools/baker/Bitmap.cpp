/*
 * Keeps pixels premultiplied in memory and encodes them in two ways. toPng() first converts a copy
 * to straight alpha, as PNG demands, while toAtf() compresses the pixels just as they lie in
 * memory. Both reserve the largest possible output, let the library fill it and then cut it to the
 * real length.
 */
#include "tools/baker/Bitmap.h"

#include <png.h>
#include <zstd.h>

#include <algorithm>
#include <stdexcept>

namespace baker {
namespace {

constexpr int ZSTD_LEVEL = 6;

Pixel withStraightAlpha(Pixel pixel) {
    // Alpha 0 would divide by zero, and at 255 both forms are equal.
    if (pixel.alpha == 0 || pixel.alpha == 255)
        return pixel;
    const auto divide = [&](int channel) {
        // Adding half the divisor rounds to nearest: a channel of 64 at alpha 128 becomes (16320 +
        // 64) / 128 = 128. The cap matters for a channel that is greater than its alpha.
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.alpha / 2) / pixel.alpha));
    };
    return {divide(pixel.red), divide(pixel.green), divide(pixel.blue), pixel.alpha};
}

void appendLittleEndian(std::string& bytes, int value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

} // namespace

Bitmap::Bitmap(Size size) : _size(size), _pixels(static_cast<std::size_t>(size.width * size.height)) {}

void Bitmap::paste(const Bitmap& picture, Point topLeft, int extrusion) {
    const auto [width, height] = picture.size();
    // Coordinates outside the picture are clamped to its nearest edge pixel. With a width of 4 and
    // an extrusion of 1, x runs from -1 to 4 and reads columns 0, 0, 1, 2, 3, 3.
    for (int y = -extrusion; y < height + extrusion; ++y)
        for (int x = -extrusion; x < width + extrusion; ++x)
            at(topLeft.x + x, topLeft.y + y) = picture.at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

std::string Bitmap::toPng() const {
    std::vector<Pixel> straight(_pixels.size());
    std::ranges::transform(_pixels, straight.begin(), withStraightAlpha);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_size.width);
    image.height = static_cast<png_uint_32>(_size.height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST; // Unfiltered rows suit flat colours, and decode faster too.

    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(length, '\0');
    // Takes the buffer's capacity in `length` and leaves the number of bytes written there.
    if (!png_image_write_to_memory(&image, bytes.data(), &length, 0, straight.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    bytes.resize(length);
    return bytes;
}

std::string Bitmap::toAtf() const {
    std::string bytes = "QTX1";
    appendLittleEndian(bytes, _size.width);
    appendLittleEndian(bytes, _size.height);

    const std::size_t header = bytes.size();
    const std::size_t rawLength = _pixels.size() * sizeof(Pixel);
    bytes.resize(header + ZSTD_compressBound(rawLength));
    const std::size_t length =
        ZSTD_compress(bytes.data() + header, bytes.size() - header, _pixels.data(), rawLength, ZSTD_LEVEL);
    if (ZSTD_isError(length))
        throw std::runtime_error(std::string("Compression failed: ") + ZSTD_getErrorName(length));
    bytes.resize(header + length);
    return bytes;
}

} // namespace baker
