#pragma once

#include "engine/text/Font.h"

#include <map>

namespace pugi {
class xml_node;
}

namespace engine {

/// A face whose glyphs are white pictures on a page, scaled by the size asked for over the size it declares. It shows
/// a question mark for a character that it lacks.
class BitmapFont final : public Font {
public:
    /// Any thread. Throws when the description declares no size.
    explicit BitmapFont(const pugi::xml_node& description);

    const std::string& face() const { return _face; }
    /// Call before anything is drawn.
    void setPage(Texture page);

    double lineHeight() const override { return _lineHeight / _size; }
    double ascent() const override { return _base / _size; }
    std::vector<ShapedGlyph> shape(std::u32string_view text, bool bold) const override;
    std::optional<GlyphPicture> picture(std::uint32_t glyph, double pixelSize, bool bold, Point pen) override;

private:
    /// In pixels of the page; the area is measured from the glyph's origin on the baseline.
    struct Glyph {
        Rect region;
        Rect area;
        double advance = 0;
    };

    std::string _face;
    Texture _page;
    double _size;
    double _lineHeight;
    double _base;
    std::map<std::uint32_t, Glyph> _glyphs;
    std::map<std::pair<std::uint32_t, std::uint32_t>, double> _kerning;
};

} // namespace engine
