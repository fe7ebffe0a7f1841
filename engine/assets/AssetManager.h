#pragma once

#include "engine/render/Texture.h"
#include "engine/runtime/Callback.h"
#include "engine/runtime/Worker.h"
#include "engine/text/FontLibrary.h"

#include <map>
#include <vector>

namespace pugi {
class xml_document;
}

namespace engine {

struct AssetFile;

/// Loads the installed files in the background and keeps them by name: a file under its name without folder and
/// extension, an atlas's regions under their own names, and a bitmap font under its face name. Paths are relative to
/// the application folder.
class AssetManager : public Owner {
public:
    AssetManager();
    ~AssetManager() override;

    /// `progress` gets the fraction loaded, exactly 1 the last time. When a file cannot be loaded, `failed` gets a
    /// message that names it and progress never reaches 1. A description and its picture belong in one call.
    void load(std::vector<std::string> files, Callback<double> progress, Callback<const std::string&> failed);

    /// Makes an outline face available to text fields at once. Throws when the file is no font.
    void addOutlineFont(const std::string& name, const std::string& file);

    /// No texture when nothing has that name. Of two with one name, the one loaded later counts.
    Texture texture(const std::string& name) const;
    /// In name order.
    std::vector<std::string> textureNames(const std::string& prefix) const;
    void addTexture(const std::string& name, Texture texture);
    /// Images that show the texture keep it.
    void removeTexture(const std::string& name);

    /// Throws when no such document has been loaded.
    const pugi::xml_document& xml(const std::string& name) const;

private:
    struct Batch;

    void fileArrived(Batch& batch);
    void add(const Batch& batch, const AssetFile& file);

    FontLibrary _fonts;
    std::map<std::string, Texture> _textures;
    std::map<std::string, std::shared_ptr<pugi::xml_document>> _documents;
    /// One for the pictures that are slow to decode and one for all the rest, so that loading takes two cores.
    Worker _pngDecoder;
    Worker _reader;
};

} // namespace engine
