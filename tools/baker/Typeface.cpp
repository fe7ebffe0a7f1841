/*
 * Opens a font file twice, with FreeType to look up and draw glyphs and with HarfBuzz to measure
 * advances and kerning. HarfBuzz answers in font units, and a factor fixed in the constructor
 * turns those into the pixels of the size FreeType draws at. Glyph indices pass from one library
 * to the other, which works because both read the same file. The check of text sources at the end
 * needs only the glyph lookup.
 */
#include "tools/baker/Typeface.h"

#include "engine/runtime/Unicode.h"
#include "tools/baker/BakeError.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <array>
#include <cmath>
#include <sstream>

namespace baker {
namespace {

FT_Library startFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("FreeType cannot be started");
    return library;
}

/// The result measures in font units.
hb_font_t* openShaper(const Path& file) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    // The font holds a reference to its face and the face to its blob, so the local references can
    // go here and destroying the font later frees all three.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

constexpr hb_feature_t without(hb_tag_t feature) {
    return {feature, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

} // namespace

Typeface::Typeface(Path file, double emSize)
    : _file(std::move(file)), _library(startFreeType(), FT_Done_FreeType), _shaper(openShaper(_file), hb_font_destroy) {
    // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is a pixel: an em of 16
    // pixels is passed as 1024. When this throws, the library's deleter also frees a face that was
    // already opened.
    if (FT_New_Face(_library.get(), _file.c_str(), 0, &_face) != 0 ||
        FT_Set_Char_Size(_face, 0, std::lround(emSize * 64), 72, 72) != 0)
        throw BakeError(_file, "is no usable font");
    // With 1000 units to the em and an em of 16 pixels the factor is 0.016, so an advance of 500
    // units is 8 pixels.
    _pixelsPerUnit = emSize / _face->units_per_EM;
}

bool Typeface::has(char32_t character) const {
    // Index 0 is the font's glyph for missing characters.
    return FT_Get_Char_Index(_face, character) != 0;
}

Typeface::Glyph Typeface::render(char32_t character) const {
    if (FT_Load_Char(_face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
        throw BakeError(_file, fmt::format("U+{:04X} cannot be drawn", std::uint32_t{character}));

    // The slot belongs to the face and the next load overwrites it, so the pixels are copied out.
    const FT_GlyphSlotRec& slot = *_face->glyph;
    Bitmap picture({static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows)});
    for (int y = 0; y < picture.size().height; ++y) {
        for (int x = 0; x < picture.size().width; ++x) {
            // Rows lie pitch bytes apart, which may be more than the width.
            const std::uint8_t coverage = slot.bitmap.buffer[y * slot.bitmap.pitch + x];
            // The same value in all four channels is white with its alpha already multiplied in.
            picture.at(x, y) = {coverage, coverage, coverage, coverage};
        }
    }
    const double advance = hb_font_get_glyph_h_advance(_shaper.get(), slot.glyph_index) * _pixelsPerUnit;
    // FreeType counts bitmap_top upwards from the baseline: a top 12 pixels above it becomes a y
    // of -12.
    return {std::move(picture), {slot.bitmap_left, -slot.bitmap_top}, advance};
}

double Typeface::kerning(char32_t first, char32_t second) const {
    // A bitmap font has one glyph for each character, so the pair must be measured without substitutions.
    static constexpr std::array FEATURES{without(HB_TAG('l', 'i', 'g', 'a')), without(HB_TAG('c', 'l', 'i', 'g')),
                                         without(HB_TAG('c', 'a', 'l', 't'))};
    const std::array<hb_codepoint_t, 2> pair{first, second};
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_codepoints(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(_shaper.get(), buffer.get(), FEATURES.data(), FEATURES.size());

    const hb_codepoint_t glyph = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
    const hb_position_t advance = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance;
    // The kerning is what shaping changed in the first glyph's advance: 560 units instead of 600,
    // at 0.016 pixels each, gives -0.64.
    return (advance - hb_font_get_glyph_h_advance(_shaper.get(), glyph)) * _pixelsPerUnit;
}

void checkGlyphs(const Path& file, const Path& font) {
    constexpr double ANY_SIZE = 16;
    const Typeface typeface(font, ANY_SIZE);
    std::istringstream text(readSource(file));
    int lineNumber = 1;
    for (std::string line; std::getline(text, line); ++lineNumber) {
        // The check comes before decoding, so that bad bytes are reported with their line.
        if (!isValidUtf8(line))
            throw BakeError(file, lineNumber, "not valid UTF-8");
        for (const char32_t character : engine::unicode::decode(line)) {
            // Spaces and control characters, such as a tab or the carriage return of a CRLF line,
            // need no glyph.
            if (character > U' ' && !typeface.has(character))
                throw BakeError(
                    file, lineNumber,
                    fmt::format("{} has no glyph for U+{:04X}", font.filename().string(), std::uint32_t{character}));
        }
    }
}

} // namespace baker
