#pragma once

#include "tools/baker/Sheet.h"

namespace baker {

/// What to make of an outline font. The engine draws glyphs scaled by the requested size over `declaredSize`.
struct BitmapFontStyle {
    std::string face;
    Path source;
    int declaredSize = 0;
    double emSize = 0;      ///< Pixels on the page.
    double baselineEms = 0; ///< Below the top of a line.
};

/// A white page of glyphs and its ".fnt" description. The letters of all editions must be in the source font; other
/// Latin letters, which a player's name may hold, are taken where the font has them.
Sheet bakeBitmapFont(const BitmapFontStyle& style);

} // namespace baker
