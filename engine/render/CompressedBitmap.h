#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

struct ZSTD_CCtx_s;

namespace engine {

/// A picture kept in main memory at a fraction of its size. It is cut into bands of rows that unpack quickly and one by
/// one, so it reaches the GPU without ever lying beside its copy there in full.
class CompressedBitmap {
public:
    /// Packs the rows of a picture as they come, so that it never lies in memory in full. Any thread.
    class Packer {
    public:
        explicit Packer(Size size);
        ~Packer();
        Packer(const Packer&) = delete;
        Packer& operator=(const Packer&) = delete;

        /// Where the next row goes, as premultiplied RGBA; it is written before the next call.
        std::uint8_t* nextRow();
        /// Once every row is written.
        CompressedBitmap finish();

    private:
        void packBand();

        struct ReleaseContext {
            void operator()(ZSTD_CCtx_s* context) const;
        };

        std::unique_ptr<CompressedBitmap> _picture;
        std::unique_ptr<ZSTD_CCtx_s, ReleaseContext> _context;
        Bitmap _band;
        std::string _buffer;
        int _rowsInBand = 0;
        int _rowsTaken = 0;
    };

    /// Any thread.
    explicit CompressedBitmap(const Bitmap& bitmap);
    /// From the bytes of a picture file, as Bitmap::decode() reads them. PNG and packed texture files are unpacked a
    /// few rows at a time, straight into their bands. Any thread.
    static std::optional<CompressedBitmap> decode(std::string_view bytes);

    Size size() const { return _size; }
    /// `top` is 0, or the row below an earlier band.
    Bitmap bandAt(int top) const;
    /// Copies rectangles of whole pixels out, each of which must lie within the picture. Every band that they touch
    /// is unpacked once, however many of them it serves.
    std::vector<Bitmap> cut(std::span<const Rect> areas) const;

private:
    explicit CompressedBitmap(Size size);

    Size _size;
    int _bandRows;
    std::vector<std::string> _bands;
};

} // namespace engine
