#include "engine/render/CompressedBitmap.h"

#include <zstd.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

/// Small enough for the allocator to hand out the same memory for band after band.
constexpr int BAND_BYTES = 192 * 1024;
constexpr int COMPRESSION_LEVEL = -1;

std::size_t checked(std::size_t result) {
    if (ZSTD_isError(result))
        throw std::runtime_error(std::string("Cannot keep a picture: ") + ZSTD_getErrorName(result));
    return result;
}

} // namespace

CompressedBitmap::CompressedBitmap(const Bitmap& bitmap)
    : _size{bitmap.width, bitmap.height}, _bandRows(std::max(BAND_BYTES / 4 / std::max(bitmap.width, 1), 1)) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    const std::size_t rowBytes = bitmap.width * 4UL;
    std::string buffer(ZSTD_compressBound(_bandRows * rowBytes), '\0');
    for (int top = 0; top < bitmap.height; top += _bandRows) {
        const std::size_t bytes = std::min(_bandRows, bitmap.height - top) * rowBytes;
        _bands.emplace_back(buffer.data(), checked(ZSTD_compressCCtx(context.get(), buffer.data(), buffer.size(),
                                                                     bitmap.at(0, top), bytes, COMPRESSION_LEVEL)));
    }
}

Bitmap CompressedBitmap::bandAt(int top) const {
    const std::string& bytes = _bands.at(top / _bandRows);
    Bitmap band(_size.width, std::min(_bandRows, _size.height - top));
    checked(ZSTD_decompress(band.pixels.data(), band.pixels.size(), bytes.data(), bytes.size()));
    return band;
}

} // namespace engine
