#pragma once

#include "engine/render/Texture.h"

#include <filesystem>

namespace pugi {
class xml_document;
}

namespace engine {

/// An installed file as it comes from the disk: a picture, a document, or the reason why it is neither.
struct AssetFile {
    std::filesystem::path path;
    Texture picture;
    std::shared_ptr<pugi::xml_document> document;
    std::string problem;

    /// Safe on any thread.
    static AssetFile read(const std::filesystem::path& path);

    std::string name() const { return path.stem().string(); }
};

} // namespace engine
