/*
 * Reads a list of files on two workers, collects the results in a shared Batch, and takes them
 * into the name maps and the font library once the last one is there. load() queues the jobs,
 * fileArrived() counts the results and reports progress, and add() files each result by its kind.
 * Lookups by name see nothing of a batch before that last step.
 */
#include "engine/assets/AssetManager.h"

#include "engine/assets/AssetFile.h"
#include "engine/render/TexturePage.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/BitmapFont.h"

#include <pugixml.hpp>

namespace engine {

/// The files of one load().
struct AssetManager::Batch {
    std::vector<AssetFile> files;
    Callback<double> progress;
    Callback<const std::string&> failed;
    std::size_t arrivedCount = 0;

    // Matches by file name without extension, so hero.fnt gets the picture of hero.png from the
    // same batch, wherever it stands in the list. The exception is caught in fileArrived() and
    // becomes the message for `failed`.
    const Texture& pictureFor(const AssetFile& description) const {
        for (const AssetFile& file : files)
            if (file.picture && file.name() == description.name())
                return file.picture;
        throw std::runtime_error("its picture is not loaded with it");
    }
};

AssetManager::AssetManager() = default;
AssetManager::~AssetManager() = default;

void AssetManager::load(std::vector<std::string> files, Callback<double> progress,
                        Callback<const std::string&> failed) {
    // Shared by the callbacks of all its files, so it lives until the last of them is gone. The
    // slots are made up front, and each result goes to the index of its request.
    const auto batch =
        std::make_shared<Batch>(Batch{std::vector<AssetFile>(files.size()), std::move(progress), std::move(failed)});
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Callback<const AssetFile&> arrived(*this, [this, batch, i](const AssetFile& file) {
            batch->files[i] = file;
            fileArrived(*batch);
        });
        const auto path = runtime().directories().application / files[i];
        (path.extension() == ".png" ? _pngDecoder : _reader).run([path, arrived]() -> std::function<void()> {
            // The job does the slow reading and returns a closure that delivers the result. The
            // count and the maps have no lock, so these closures must run one at a time, on the
            // thread that uses the manager.
            return [file = AssetFile::read(path), arrived] { arrived(file); };
        });
    }
}

void AssetManager::addOutlineFont(const std::string& name, const std::string& file) {
    _fonts.addOutlineFont(name, runtime().directories().application / file);
}

Texture AssetManager::texture(const std::string& name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? Texture() : found->second;
}

std::vector<std::string> AssetManager::textureNames(const std::string& prefix) const {
    std::vector<std::string> names;
    // Names with a common prefix are neighbours in the sorted map. For "coin" among coal, coin1,
    // coin2 and cup, the loop starts at coin1 and stops at cup. An empty prefix gives all names.
    for (auto entry = _textures.lower_bound(prefix); entry != _textures.end() && entry->first.starts_with(prefix);
         ++entry)
        names.push_back(entry->first);
    return names;
}

void AssetManager::addTexture(const std::string& name, Texture texture) {
    // A texture without a name of its own is rebuilt to carry this one. A named texture keeps its
    // name, even when it is stored under a different key.
    _textures[name] = texture.name().empty() ? Texture(texture.page(), texture.region(), name) : std::move(texture);
}

void AssetManager::removeTexture(const std::string& name) {
    _textures.erase(name);
}

// Loading another document under the same name replaces this one in the map, so the reference
// should not be kept across loads.
const pugi::xml_document& AssetManager::xml(const std::string& name) const {
    const auto found = _documents.find(name);
    if (found == _documents.end())
        throw std::runtime_error("No document is loaded under the name " + name);
    return *found->second;
}

/// Files are taken in only once all have arrived, and in the order asked for, whichever worker was faster.
void AssetManager::fileArrived(Batch& batch) {
    // Of four files, the first three report 0.25, 0.5 and 0.75. The 1 is sent at the very end,
    // after everything has been added.
    if (++batch.arrivedCount < batch.files.size())
        return batch.progress(static_cast<double>(batch.arrivedCount) / static_cast<double>(batch.files.size()));

    // Checked for the whole batch before anything is added, so an unreadable file leaves the maps
    // as they were. An error from add() comes later: files before it in the list stay loaded.
    for (const AssetFile& file : batch.files)
        if (!file.problem.empty())
            return batch.failed("Cannot load " + file.path.string() + ": " + file.problem);
    for (const AssetFile& file : batch.files) {
        try {
            add(batch, file);
        } catch (const std::runtime_error& error) {
            return batch.failed("Cannot load " + file.path.string() + ": " + error.what());
        }
    }
    batch.progress(1);
}

void AssetManager::add(const Batch& batch, const AssetFile& file) {
    if (file.picture) {
        _textures[file.name()] = file.picture;
    } else if (file.font) {
        file.font->setPage(batch.pictureFor(file));
        // The font gets its page first, so the library never receives one from here that lacks it.
        _fonts.addBitmapFont(file.font);
    } else if (const pugi::xml_node atlas = file.document->child("Atlas")) {
        // Neither picture nor font is set here and `problem` is empty, so `document` is not null.
        // The sheet is also stored under its own file name when its turn comes.
        const Texture& sheet = batch.pictureFor(file);
        for (const pugi::xml_node region : atlas.children("Region")) {
            const auto number = [&](const char* name) { return region.attribute(name).as_double(); };
            const std::string name = region.attribute("name").value();
            const Rect area{number("x"), number("y"), number("width"), number("height")};
            sheet.page()->addRegion(area);
            _textures[name] = sheet.subTexture(area, name);
        }
    } else {
        _documents[file.name()] = file.document;
    }
}

} // namespace engine
