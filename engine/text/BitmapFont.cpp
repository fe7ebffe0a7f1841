/*
 * Loads a bitmap font from XML and lays out text with it. The constructor fills the glyph and
 * kerning tables, and setPage() supplies the texture and registers the glyph regions on it.
 * shape() turns characters into glyph ids with advances, and picture() maps such an id to a part
 * of that texture and a scaled area at the pen.
 */
#include "engine/text/BitmapFont.h"

#include "engine/render/TexturePage.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace engine {
namespace {

constexpr std::uint32_t SUBSTITUTE = U'?';

} // namespace

BitmapFont::BitmapFont(const pugi::xml_node& description)
    : _face(description.attribute("face").value()), _size(description.attribute("size").as_double()),
      _lineHeight(description.attribute("lineHeight").as_double()), _base(description.attribute("base").as_double()) {
    // A missing attribute reads as 0 and is refused here, as _size is a divisor later; the negated
    // form also refuses NaN.
    if (!(_size > 0 && _lineHeight > 0))
        throw std::runtime_error("the font declares no size");

    for (const pugi::xml_node node : description.children("Glyph")) {
        const auto number = [&](const char* name) { return node.attribute(name).as_double(); };
        const Rect region{number("x"), number("y"), number("width"), number("height")};
        // A yOffset of 4 with a base of 20 gives -16, relative to the pen position that picture()
        // adds.
        const Rect area{number("xOffset"), number("yOffset") - _base, region.width, region.height};
        _glyphs[node.attribute("code").as_uint()] = {region, area, number("advance")};
    }
    // Adds an empty glyph if the font has no "?", so that at() in shape() finds the substitute.
    _glyphs.try_emplace(SUBSTITUTE);
    for (const pugi::xml_node node : description.children("Kerning"))
        _kerning[{node.attribute("first").as_uint(), node.attribute("second").as_uint()}] =
            node.attribute("amount").as_double();
}

void BitmapFont::setPage(Texture page) {
    _page = std::move(page);
    for (const auto& [code, glyph] : _glyphs)
        if (!glyph.region.isEmpty())
            _page.page()->addRegion(glyph.region.inflated(1));
}

std::vector<ShapedGlyph> BitmapFont::shape(std::u32string_view text, bool /*bold*/) const {
    std::vector<ShapedGlyph> glyphs;
    for (const std::uint32_t character : text) {
        const std::uint32_t id = _glyphs.contains(character) ? character : SUBSTITUTE;
        // Kerning changes the advance of the glyph before, in units of the font size. At size 16,
        // an advance of 12 and a kerning of -2 give 0.75 - 0.125 = 0.625.
        if (!glyphs.empty())
            if (const auto pair = _kerning.find({glyphs.back().id, id}); pair != _kerning.end())
                glyphs.back().advance += pair->second / _size;
        glyphs.push_back({id, static_cast<int>(glyphs.size()), _glyphs.at(id).advance / _size, {}});
    }
    return glyphs;
}

std::optional<GlyphPicture> BitmapFont::picture(std::uint32_t glyph, double pixelSize, bool /*bold*/, Point pen) {
    const Glyph& stored = _glyphs.at(glyph);
    if (stored.region.isEmpty())
        return std::nullopt;
    const double scale = pixelSize / _size;
    // The clear pixel around each glyph is drawn with it, so that its edges fade out when it is scaled.
    return GlyphPicture{_page.subTexture(stored.region.inflated(1)),
                        Matrix{scale, 0, 0, scale, pen.x, pen.y}.apply(stored.area.inflated(1))};
}

} // namespace engine
