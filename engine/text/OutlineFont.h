#pragma once

#include "engine/text/GlyphAtlas.h"

namespace engine {

/// A TrueType or OpenType face, shaped by HarfBuzz and rasterised by FreeType at the very size it has on the screen.
class OutlineFont final : public Font {
public:
    /// Throws when the file is no font.
    OutlineFont(const std::string& file, std::shared_ptr<GlyphAtlas> atlas);
    ~OutlineFont() override;

    double lineHeight() const override;
    double ascent() const override;
    std::vector<ShapedGlyph> shape(std::u32string_view text, bool bold) const override;
    std::optional<GlyphPicture> picture(std::uint32_t glyph, double pixelSize, bool bold, Point pen) override;

private:
    struct Face;

    GlyphAtlas::Coverage rasterise(const GlyphAtlas::Key& key);

    std::unique_ptr<Face> _face;
    std::shared_ptr<GlyphAtlas> _atlas;
    int _number;
};

} // namespace engine
