/*
 * Turns text into positioned glyphs with HarfBuzz and glyphs into pictures with FreeType, both
 * reading the same mapped file. Shaping works in font units and scales them to a font size of 1,
 * while pictures are made for a pixel size. A picture request rounds size and position to coarse
 * steps, looks these up in the shared atlas and rasterises on a miss. Shaping and rasterising
 * reuse one buffer and one glyph slot per font, so calls on a font must not overlap.
 */
#include "engine/text/OutlineFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int FREETYPE_UNITS = 64;
// A size of 12.3 pixels becomes 49 steps, which is 12.25 pixels, so nearly equal sizes share one
// picture.
constexpr int SIZE_STEPS_PER_PIXEL = 4;
/// Small letters are rasterised at several offsets within a pixel, which keeps their spacing even.
constexpr int SUBPIXEL_STEPS = 3;
// Above this size the pen is rounded to whole pixels, which saves atlas room.
constexpr double LARGEST_SUBPIXEL_SIZE = 36;
/// Larger letters are enlarged pictures of this size.
constexpr double LARGEST_PIXEL_SIZE = 300;
/// How much wider than its plain form a bold stroke is, at size 1.
constexpr double BOLD_EXTRA_WIDTH = 0.012;

/// Most of the gap between lines goes above the letters, where the accents of capitals need it.
constexpr double LINE_GAP_SHARE_ABOVE = 0.75;

/// Without ligatures the caret can stand between any two letters.
constexpr std::array<hb_feature_t, 2> FEATURES{{{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END},
                                                {HB_TAG('c', 'l', 'i', 'g'), 0, 0, HB_FEATURE_GLOBAL_END}}};

} // namespace

struct OutlineFont::Face {
    /// The file, mapped once for the outlines and the shaper alike.
    hb_blob_t* file = nullptr;
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();

    // The FreeType library releases the outlines with it. The file goes last, because FreeType
    // reads from its memory without a copy.
    ~Face() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
        hb_blob_destroy(file);
    }

    double perUnit() const { return 1.0 / outlines->units_per_EM; }
};

OutlineFont::OutlineFont(const std::string& file, std::shared_ptr<GlyphAtlas> atlas)
    : _face(std::make_unique<Face>()), _atlas(std::move(atlas)), _number(_atlas->registerFont()) {
    _face->file = hb_blob_create_from_file(file.c_str());
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(_face->file, &length);
    // A file that cannot be read gives an empty blob, hence the test of the length. Throwing here
    // still releases the handles, since the face member is already built.
    if (length == 0 || FT_Init_FreeType(&_face->library) != 0 ||
        FT_New_Memory_Face(_face->library, reinterpret_cast<const FT_Byte*>(bytes), static_cast<FT_Long>(length), 0,
                           &_face->outlines) != 0 ||
        !FT_IS_SCALABLE(_face->outlines))
        throw std::runtime_error("Cannot load the font " + file);
    // The shaper holds its own reference to the face. Its scale is left at the default of one unit
    // per font unit, on which the conversion of the shaped positions relies.
    hb_face_t* face = hb_face_create(_face->file, 0);
    _face->shaper = hb_font_create(face);
    hb_face_destroy(face);
}

OutlineFont::~OutlineFont() = default;

double OutlineFont::lineHeight() const {
    return _face->outlines->height * _face->perUnit();
}

double OutlineFont::ascent() const {
    const FT_FaceRec& face = *_face->outlines;
    // The descender is negative. With ascender 900, descender -200 and height 1200 the gap is 100,
    // which puts the baseline 975 units below the top of the line.
    const int gap = face.height - face.ascender + face.descender;
    return (face.ascender + gap * LINE_GAP_SHARE_ABOVE) * _face->perUnit();
}

std::vector<ShapedGlyph> OutlineFont::shape(std::u32string_view text, bool bold) const {
    hb_buffer_t* buffer = _face->buffer;
    hb_buffer_clear_contents(buffer);
    const int length = static_cast<int>(text.size());
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
    // The guess fills in just what is unset, so setting the direction first keeps the glyphs left
    // to right in any script.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_face->shaper, buffer, FEATURES.data(), FEATURES.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const double perUnit = _face->perUnit();
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    // Clusters are indexes into the UTF-32 input, and so character indexes. HarfBuzz counts y
    // upwards, the engine downwards. The bold advance grows by as much as the stroke does when
    // rasterised.
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({infos[i].codepoint,
                          static_cast<int>(infos[i].cluster),
                          places[i].x_advance * perUnit + (bold ? BOLD_EXTRA_WIDTH : 0),
                          {places[i].x_offset * perUnit, -places[i].y_offset * perUnit}});
    return glyphs;
}

std::optional<GlyphPicture> OutlineFont::picture(std::uint32_t glyph, double pixelSize, bool bold, Point pen) {
    // A size of 600 pixels gives an enlargement of 2 and a picture rasterised at 300.
    const double enlargement = std::max(pixelSize / LARGEST_PIXEL_SIZE, 1.0);
    const double steps = pixelSize <= LARGEST_SUBPIXEL_SIZE ? SUBPIXEL_STEPS : 1;
    // With three steps a pen at 10.4 goes to 10.33, which is origin 10 and step 1. A pen at 10.9
    // goes to 11 and step 0, so rounding up carries into the origin.
    const double x = std::round(pen.x * steps) / steps;
    const Point origin{std::floor(x), std::round(pen.y)};
    const GlyphAtlas::Key key{_number, glyph,
                              static_cast<int>(std::lround(pixelSize / enlargement * SIZE_STEPS_PER_PIXEL)),
                              static_cast<int>(std::lround((x - origin.x) * SUBPIXEL_STEPS)), bold};

    const GlyphPicture* known = _atlas->find(key);
    const GlyphPicture& stored = known ? *known : _atlas->add(key, rasterise(key));
    if (!stored.texture)
        return std::nullopt;
    return GlyphPicture{stored.texture, Matrix{enlargement, 0, 0, enlargement, origin.x, origin.y}.apply(stored.area)};
}

// The rows returned belong to FreeType's glyph slot and last until the next glyph is loaded, so
// they must be copied at once. A failure gives empty coverage, which the atlas remembers as a
// glyph without ink.
GlyphAtlas::Coverage OutlineFont::rasterise(const GlyphAtlas::Key& key) {
    FT_Face face = _face->outlines;
    const int size = key.sizeSteps * FREETYPE_UNITS / SIZE_STEPS_PER_PIXEL;
    // With no resolution given FreeType assumes 72 dots per inch, where a point is a pixel.
    if (FT_Set_Char_Size(face, 0, size, 0, 0) != 0 ||
        FT_Load_Glyph(face, key.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    if (key.bold)
        FT_Outline_EmboldenXY(&face->glyph->outline, std::lround(size * BOLD_EXTRA_WIDTH), 0);
    // Step 1 moves the outline by 21 of 64 units. This has to precede rendering, which replaces
    // the outline with a bitmap.
    FT_Outline_Translate(&face->glyph->outline, key.subpixelStep * FREETYPE_UNITS / SUBPIXEL_STEPS, 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // FreeType measures the bitmap's top upwards from the baseline, hence the minus sign.
    return {bitmap.buffer,
            bitmap.pitch,
            {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)},
            {1.0 * face->glyph->bitmap_left, -1.0 * face->glyph->bitmap_top}};
}

} // namespace engine
