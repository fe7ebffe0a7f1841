#pragma once

#include "tools/baker/Bitmap.h"
#include "tools/baker/Files.h"

#include <memory>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace baker {

/// An outline font at one size. All lengths are pixels, and y grows downwards from the baseline.
class Typeface {
public:
    struct Glyph {
        Bitmap picture; ///< White; empty for a space.
        Point offset;   ///< From the pen to the picture's top left corner.
        double advance = 0;
    };

    Typeface(Path file, double emSize);

    bool has(char32_t character) const;
    Glyph render(char32_t character) const;

    /// What the font adds to the advance of `first` when `second` follows it.
    double kerning(char32_t first, char32_t second) const;

private:
    Path _file;
    double _pixelsPerUnit = 0;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
    FT_FaceRec_* _face = nullptr; // Owned by the library.
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> _shaper;
};

/// Throws a BakeError that names `file`, the line and the character when a text in it could not be shown in the font.
void checkGlyphs(const Path& file, const Path& font);

} // namespace baker
