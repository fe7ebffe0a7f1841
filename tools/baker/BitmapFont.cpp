/*
 * Bakes an outline font into one page of glyph pictures and an XML description of where each lies.
 * It settles the characters first, renders them all, packs their sizes and only then draws the
 * page, since the page's size comes from the packing. The characters, glyphs, sizes and places are
 * parallel sequences in ascending code order, so both loops must walk the same set. Kerning is
 * added last, to the same Font element.
 */
#include "tools/baker/BitmapFont.h"

#include "tools/baker/BakeError.h"
#include "tools/baker/Packing.h"
#include "tools/baker/Typeface.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cmath>
#include <set>

namespace baker {
namespace {

// Serves twice: a font that lacks one of these is refused, and kerning is looked up for every
// ordered pair of them, so each addition also lengthens that double loop.
constexpr std::u32string_view REQUIRED_CHARACTERS =
    U" !\"'(),-.0123456789:?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
    U"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž"
    U"ÄÖÜäöüß"
    U"ĄĆĘŁŃŚŹŻąćęłńśźż";
constexpr std::u32string_view OPTIONAL_PUNCTUATION = U"–‘’‚“”„…€";
constexpr char32_t LAST_LATIN_LETTER = U'ž';

constexpr int GLYPH_MARGIN_PIXELS = 2;
constexpr double LINE_HEIGHT_EMS = 1.25;
constexpr double SMALLEST_KERNING_EMS = 0.01;

// Gathers candidates, drops those the font lacks and then insists on the required ones. A required
// character must therefore be among the candidates, either up to LAST_LATIN_LETTER or in
// OPTIONAL_PUNCTUATION; otherwise every font would be refused.
std::set<char32_t> chooseCharacters(const Typeface& typeface, const Path& source) {
    std::set<char32_t> characters(OPTIONAL_PUNCTUATION.begin(), OPTIONAL_PUNCTUATION.end());
    for (char32_t character = U' '; character <= LAST_LATIN_LETTER; ++character)
        characters.insert(character);
    std::erase_if(characters, [&](char32_t character) { return !typeface.has(character); });

    for (const char32_t character : REQUIRED_CHARACTERS) {
        if (!characters.contains(character))
            throw BakeError(source, fmt::format("has no glyph for U+{:04X}", std::uint32_t{character}));
    }
    return characters;
}

std::string fraction(double pixels) {
    return fmt::format("{:.2f}", pixels);
}

void describeKerning(pugi::xml_node font, const Typeface& typeface, double emSize) {
    for (const char32_t first : REQUIRED_CHARACTERS) {
        for (const char32_t second : REQUIRED_CHARACTERS) {
            const double amount = typeface.kerning(first, second);
            // Measured against the em, so the cut does not depend on the baked size. At 50 pixels
            // per em the limit is half a pixel: -0.4 is dropped and -1 is written as -1.00.
            if (std::abs(amount) / emSize < SMALLEST_KERNING_EMS)
                continue;
            auto pair = font.append_child("Kerning");
            pair.append_attribute("first") = std::uint32_t{first};
            pair.append_attribute("second") = std::uint32_t{second};
            pair.append_attribute("amount") = fraction(amount).c_str();
        }
    }
}

} // namespace

Sheet bakeBitmapFont(const BitmapFontStyle& style) {
    const Typeface typeface(style.source, style.emSize);
    const std::set<char32_t> characters = chooseCharacters(typeface, style.source);

    std::vector<Typeface::Glyph> glyphs;
    std::vector<Size> sizes;
    for (const char32_t character : characters)
        sizes.push_back(glyphs.emplace_back(typeface.render(character)).picture.size());
    const auto packing = pack(sizes, GLYPH_MARGIN_PIXELS);
    if (!packing)
        throw BakeError(style.source, "the glyphs do not fit on one page");

    // Rounded once and used for both the line's base and each yOffset, so all glyphs share one
    // whole-pixel baseline. With a base of 40, a glyph offset of -30 gives a yOffset of 10.
    const auto base = std::lround(style.baselineEms * style.emSize);
    pugi::xml_document description;
    auto font = description.append_child("Font");
    font.append_attribute("face") = style.face.c_str();
    font.append_attribute("size") = style.declaredSize;
    font.append_attribute("lineHeight") = std::lround(LINE_HEIGHT_EMS * style.emSize);
    font.append_attribute("base") = base;

    Bitmap page(packing->page);
    for (std::size_t i = 0; const char32_t character : characters) {
        const Typeface::Glyph& glyph = glyphs[i];
        // The index moves on here, after the glyph was taken and before the next character;
        // skipping a character in this loop would shift all later places.
        const Point place = packing->places[i++];
        page.paste(glyph.picture, place);

        auto entry = font.append_child("Glyph");
        entry.append_attribute("code") = std::uint32_t{character};
        entry.append_attribute("x") = place.x;
        entry.append_attribute("y") = place.y;
        entry.append_attribute("width") = glyph.picture.size().width;
        entry.append_attribute("height") = glyph.picture.size().height;
        entry.append_attribute("xOffset") = glyph.offset.x;
        entry.append_attribute("yOffset") = base + glyph.offset.y;
        entry.append_attribute("advance") = fraction(glyph.advance).c_str();
    }
    describeKerning(font, typeface, style.emSize);
    return {std::move(page), toString(description)};
}

} // namespace baker
