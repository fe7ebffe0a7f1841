#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

/// A picture kept in main memory at a fraction of its size. It is cut into bands of rows that unpack quickly and one by
/// one, so it reaches the GPU without ever lying beside its copy there in full.
class CompressedBitmap {
public:
    /// Any thread.
    explicit CompressedBitmap(const Bitmap& bitmap);

    Size size() const { return _size; }
    /// `top` is 0, or the row below an earlier band.
    Bitmap bandAt(int top) const;

private:
    Size _size;
    int _bandRows;
    std::vector<std::string> _bands;
};

} // namespace engine
