#pragma once

#include "engine/text/Font.h"

#include <map>

namespace engine {

/// The rasterised glyphs of all outline fonts, packed in shelves on one texture page. When the page is full the atlas
/// starts a fresh one, and the old page goes with the last text that shows it.
class GlyphAtlas {
public:
    /// Nothing larger fits.
    static constexpr int LONGEST_SIDE_PIXELS = 500;

    struct Key {
        int font;
        std::uint32_t glyph;
        int sizeSteps;
        int subpixelStep;
        bool bold;

        friend auto operator<=>(const Key&, const Key&) = default; // NOLINT(modernize-use-nullptr): no pointer here
    };

    /// Rows of one byte a pixel, and where they lie from the glyph's origin.
    struct Coverage {
        const std::uint8_t* rows = nullptr;
        int pitch = 0;
        Size size;
        Point topLeft;
    };

    /// A number that no other font of this atlas has.
    int registerFont() { return _fontCount++; }
    const GlyphPicture* find(const Key& key) const;
    const GlyphPicture& add(const Key& key, const Coverage& coverage);

private:
    struct Shelf {
        int y;
        int height;
        int usedWidth = 0;
    };

    void startPage();
    Shelf* shelfFor(Size size);
    Texture store(const Coverage& coverage);

    Texture _page;
    std::shared_ptr<std::vector<std::uint8_t>> _coverage;
    std::vector<Shelf> _shelves;
    std::map<Key, GlyphPicture> _glyphs;
    int _fontCount = 0;
};

} // namespace engine
