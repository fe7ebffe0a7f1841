/*
 * Packs rows of pixels into bands, each compressed by zstd on its own, and unpacks them by band or
 * by rectangle. A Packer collects rows in one reused band and compresses it when the next row
 * finds it full, or at the end. Every band but the last has the same number of rows, so dividing a
 * row by that number finds its band.
 */
#include "engine/render/CompressedBitmap.h"

#include <zstd.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

/// Small enough for the allocator to hand out the same memory for band after band.
constexpr int BAND_BYTES = 192 * 1024;
/// Bands of a whole number of these rows, where they can, have mipmaps of their own on the GPU.
constexpr int BAND_ROW_GRID = 4;
constexpr int COMPRESSION_LEVEL = -1;

// Rounds down to the grid: at a width of 1000, 49 rows fit and 48 are taken. Beyond a width of
// 12288, fewer than four fit and their number stays as it is, but at least 1, since rows are
// divided by it.
int bandRowsFor(int width) {
    const int rows = BAND_BYTES / 4 / std::max(width, 1);
    return rows >= BAND_ROW_GRID ? rows / BAND_ROW_GRID * BAND_ROW_GRID : std::max(rows, 1);
}

std::size_t checked(std::size_t result) {
    if (ZSTD_isError(result))
        throw std::runtime_error(std::string("Cannot keep a picture: ") + ZSTD_getErrorName(result));
    return result;
}

} // namespace

CompressedBitmap::CompressedBitmap(Size size)
    : _size(size), _bandRows(bandRowsFor(size.width)) {}

CompressedBitmap::CompressedBitmap(const Bitmap& bitmap) {
    Packer packer({bitmap.width, bitmap.height});
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(packer.nextRow(), bitmap.at(0, y), bitmap.width * 4UL);
    *this = packer.finish();
}

void CompressedBitmap::Packer::ReleaseContext::operator()(ZSTD_CCtx_s* context) const {
    ZSTD_freeCCtx(context);
}

CompressedBitmap::Packer::Packer(Size size)
    : _picture(new CompressedBitmap(size)), _context(ZSTD_createCCtx()),
      _band(size.width, std::min(_picture->_bandRows, size.height)) {
    if (!_context)
        throw std::bad_alloc();
    // Room for the worst case, so that no band, however poorly it compresses, fails for lack of
    // space.
    _buffer.resize(ZSTD_compressBound(_band.pixels.size()));
}

CompressedBitmap::Packer::~Packer() = default;

std::uint8_t* CompressedBitmap::Packer::nextRow() {
    if (_rowsTaken == _picture->_size.height)
        throw std::out_of_range("A picture got more rows than it has");
    // A full band is packed only now, since the caller writes a row after getting its address: the
    // band's last row is still missing when its own call returns.
    if (_rowsInBand == _band.height)
        packBand();
    ++_rowsTaken;
    return _band.at(0, _rowsInBand++);
}

CompressedBitmap CompressedBitmap::Packer::finish() {
    if (_rowsTaken < _picture->_size.height)
        throw std::logic_error("A picture is packed before all its rows are written");
    if (_rowsInBand > 0)
        packBand();
    return std::move(*_picture);
}

void CompressedBitmap::Packer::packBand() {
    // Only the rows filled, as the last band may be short: 100 rows in bands of 48 make 48, 48 and
    // 4.
    const std::size_t bytes = _rowsInBand * _band.width * 4UL;
    _picture->_bands.emplace_back(_buffer.data(),
                                  checked(ZSTD_compressCCtx(_context.get(), _buffer.data(), _buffer.size(),
                                                            _band.pixels.data(), bytes, COMPRESSION_LEVEL)));
    _rowsInBand = 0;
}

Bitmap CompressedBitmap::bandAt(int top) const {
    const std::string& bytes = _bands.at(top / _bandRows);
    Bitmap band(_size.width, std::min(_bandRows, _size.height - top));
    checked(ZSTD_decompress(band.pixels.data(), band.pixels.size(), bytes.data(), bytes.size()));
    return band;
}

std::vector<Bitmap> CompressedBitmap::cut(std::span<const Rect> areas) const {
    std::vector<Bitmap> pieces;
    // Without areas these stay crossed, and the loop over the bands never runs.
    int firstRow = _size.height;
    int endRow = 0;
    for (const Rect& area : areas) {
        if (area.x < 0 || area.y < 0 || area.right() > _size.width || area.bottom() > _size.height)
            throw std::out_of_range("A piece lies outside its picture");
        pieces.emplace_back(static_cast<int>(area.width), static_cast<int>(area.height));
        firstRow = std::min(firstRow, static_cast<int>(area.y));
        endRow = std::max(endRow, static_cast<int>(area.bottom()));
    }
    for (int top = firstRow / _bandRows * _bandRows; top < endRow; top += _bandRows) {
        const int bottom = std::min(top + _bandRows, _size.height);
        const auto touches = [&](const Rect& area) { return area.y < bottom && area.bottom() > top && area.width > 0; };
        if (std::none_of(areas.begin(), areas.end(), touches))
            continue;
        const Bitmap band = bandAt(top);
        for (std::size_t i = 0; i < areas.size(); ++i) {
            if (!touches(areas[i]))
                continue;
            const int left = static_cast<int>(areas[i].x);
            const int areaTop = static_cast<int>(areas[i].y);
            // The rows that area and band share. With bands of 48, an area from row 40 to 60 gets
            // its rows 0 to 7 from the first band and 8 to 19 from the second.
            for (int y = std::max(top, areaTop); y < std::min(bottom, static_cast<int>(areas[i].bottom())); ++y)
                std::memcpy(pieces[i].at(0, y - areaTop), band.at(left, y - top), pieces[i].width * 4UL);
        }
    }
    return pieces;
}

} // namespace engine
