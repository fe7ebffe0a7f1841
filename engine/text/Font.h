#pragma once

#include "engine/render/Texture.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// A glyph in a run of text. Lengths are for a font size of 1.
struct ShapedGlyph {
    std::uint32_t id;
    /// The index of the character that it shows.
    int character;
    double advance;
    Point offset;
};

struct GlyphPicture {
    Texture texture;
    Rect area;
};

/// A typeface, as text fields need it. Lengths are for a font size of 1 unless they are said to be pixels.
class Font {
public:
    virtual ~Font() = default;

    virtual double lineHeight() const = 0;
    /// From the top of a line to its baseline.
    virtual double ascent() const = 0;
    /// The kerned glyphs of the text, left to right.
    virtual std::vector<ShapedGlyph> shape(std::u32string_view text, bool bold) const = 0;
    /// The glyph with its origin at `pen`, all in pixels; nothing for one without ink.
    virtual std::optional<GlyphPicture> picture(std::uint32_t glyph, double pixelSize, bool bold, Point pen) = 0;
};

} // namespace engine
