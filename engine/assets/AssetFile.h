#pragma once

#include "engine/render/Texture.h"

#include <filesystem>

namespace pugi {
class xml_document;
}

namespace engine {

class BitmapFont;

/// An installed file as it comes from the disk: a picture, a font, a document, or the reason why it is none of them.
struct AssetFile {
    std::filesystem::path path;
    Texture picture;
    /// Still without its page.
    std::shared_ptr<BitmapFont> font;
    std::shared_ptr<pugi::xml_document> document;
    std::string problem;

    /// Safe on any thread.
    static AssetFile read(const std::filesystem::path& path);

    std::string name() const { return path.stem().string(); }
};

} // namespace engine
