/*
 * Turns one path into an AssetFile: names ending in .xml or .fnt go through the XML parser, and
 * all others through the bitmap decoder. A failed read, parse or decode ends as text in `problem`,
 * which a caller has to test before it uses the other fields.
 */
#include "engine/assets/AssetFile.h"

#include "engine/render/CompressedBitmap.h"
#include "engine/runtime/Files.h"
#include "engine/text/BitmapFont.h"

#include <pugixml.hpp>

namespace engine {
namespace {

// A root element Font makes a font, and any other root is kept as a document. The tree of a font
// file is dropped on return.
void parseXml(const std::string& bytes, AssetFile& file) {
    auto document = std::make_shared<pugi::xml_document>();
    try {
        if (const auto parsed = document->load_buffer(bytes.data(), bytes.size()); !parsed)
            file.problem = parsed.description();
        else if (const pugi::xml_node font = document->child("Font"))
            file.font = std::make_shared<BitmapFont>(font);
        else
            file.document = std::move(document);
    } catch (const std::runtime_error& error) {
        // A description that the font's constructor rejects is reported like a syntax error.
        file.problem = error.what();
    }
}

} // namespace

AssetFile AssetFile::read(const std::filesystem::path& path) {
    AssetFile file{path};
    const auto bytes = readFile(path);
    if (!bytes) {
        file.problem = "it cannot be read";
    } else if (path.extension() == ".xml" || path.extension() == ".fnt") {
        parseXml(*bytes, file);
    } else if (auto decoded = CompressedBitmap::decode(*bytes)) {
        file.picture = Texture::fromBitmap(std::move(*decoded), file.name());
    } else {
        file.problem = "it is no picture";
    }
    return file;
}

} // namespace engine
