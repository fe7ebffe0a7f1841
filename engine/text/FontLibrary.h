#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

class Font;
class BitmapFont;
class GlyphAtlas;

/// The fonts by name. Text fields draw on the library that was made last, for as long as it lives.
class FontLibrary {
public:
    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    /// Throws when the file is no font.
    void addOutlineFont(const std::string& name, const std::string& file);
    /// Under its face name.
    void addBitmapFont(const std::shared_ptr<BitmapFont>& font);

    /// An unknown name gives the first outline font that was added, and null when there is none.
    static std::shared_ptr<Font> find(const std::string& name);

private:
    std::shared_ptr<GlyphAtlas> _atlas;
    std::map<std::string, std::shared_ptr<Font>> _fonts;
    std::shared_ptr<Font> _fallback;
};

} // namespace engine
