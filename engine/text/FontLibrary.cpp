/*
 * Keeps fonts by name and answers lookups through a file-wide pointer to the newest library, so a
 * caller needs no library at hand.
 */
#include "engine/text/FontLibrary.h"

#include "engine/text/BitmapFont.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/OutlineFont.h"

namespace engine {
namespace {

const FontLibrary* currentLibrary = nullptr;

} // namespace

FontLibrary::FontLibrary() : _atlas(std::make_shared<GlyphAtlas>()) {
    currentLibrary = this;
}

FontLibrary::~FontLibrary() {
    // An older library destroyed after a newer one was made must leave the newer one's
    // registration in place.
    if (currentLibrary == this)
        currentLibrary = nullptr;
}

void FontLibrary::addOutlineFont(const std::string& name, const std::string& file) {
    const auto font = std::make_shared<OutlineFont>(file, _atlas);
    // A repeated name replaces the entry, while the fallback stays the first font.
    _fonts[name] = font;
    if (!_fallback)
        _fallback = font;
}

void FontLibrary::addBitmapFont(const std::shared_ptr<BitmapFont>& font) {
    _fonts[font->face()] = font;
}

std::shared_ptr<Font> FontLibrary::find(const std::string& name) {
    if (!currentLibrary)
        return nullptr;
    const auto found = currentLibrary->_fonts.find(name);
    return found == currentLibrary->_fonts.end() ? currentLibrary->_fallback : found->second;
}

} // namespace engine
