#include "engine/assets/AssetFile.h"

#include "engine/render/Bitmap.h"
#include "engine/runtime/Files.h"

#include <pugixml.hpp>

#include <utility>

namespace engine {
namespace {

/// The decoded pixels are handed to the GPU and forgotten; should it lose them, the file is decoded again.
Texture textureBackedByFile(Bitmap decoded, const std::filesystem::path& path) {
    const Size size{decoded.width, decoded.height};
    auto source = [decoded = std::move(decoded), path, size](Renderer&) mutable {
        if (!decoded.pixels.empty())
            return std::exchange(decoded, {});
        auto again = Bitmap::decode(readFile(path).value_or(""));
        return again && Size{again->width, again->height} == size ? std::move(*again) : Bitmap(size.width, size.height);
    };
    return Texture::wholePage(size, std::move(source), path.stem().string());
}

} // namespace

AssetFile AssetFile::read(const std::filesystem::path& path) {
    AssetFile file{path};
    const auto bytes = readFile(path);
    if (!bytes) {
        file.problem = "it cannot be read";
    } else if (path.extension() == ".xml" || path.extension() == ".fnt") {
        file.document = std::make_shared<pugi::xml_document>();
        if (const auto parsed = file.document->load_buffer(bytes->data(), bytes->size()); !parsed)
            file.problem = parsed.description();
    } else if (auto decoded = Bitmap::decode(*bytes)) {
        file.picture = textureBackedByFile(std::move(*decoded), path);
    } else {
        file.problem = "it is no picture";
    }
    return file;
}

} // namespace engine
