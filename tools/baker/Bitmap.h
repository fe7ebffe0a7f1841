#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace baker {

struct Size {
    int width = 0;
    int height = 0;
};

struct Point {
    int x = 0;
    int y = 0;
};

/// A colour whose channels are premultiplied by its alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, transparent at first, and the two file formats in which the game reads pictures.
class Bitmap {
public:
    explicit Bitmap(Size size);

    Size size() const { return _size; }
    Pixel& at(int x, int y) { return _pixels[indexOf(x, y)]; }
    const Pixel& at(int x, int y) const { return _pixels[indexOf(x, y)]; }

    /// Copies a picture in and repeats its edge pixels `extrusion` times outwards, so that filtering never picks up a
    /// neighbour. All of that must lie inside this bitmap.
    void paste(const Bitmap& picture, Point topLeft, int extrusion = 0);

    /// A PNG file, with straight alpha.
    std::string toPng() const;

    /// An ".atf" file: "QTX1", width and height as 32-bit little-endian numbers, then one zstd frame of premultiplied
    /// RGBA rows. It decodes several times faster than a PNG.
    std::string toAtf() const;

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * _size.width + x; }

    Size _size;
    std::vector<Pixel> _pixels;
};

} // namespace baker
