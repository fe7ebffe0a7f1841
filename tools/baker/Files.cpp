/*
 * Reads the baker's sources for the readers and jobs built on top. A file that cannot be read, or
 * XML that does not parse, ends in a BakeError that names the file.
 */
#include "tools/baker/Files.h"

#include "engine/runtime/Files.h"
#include "engine/runtime/Unicode.h"
#include "tools/baker/BakeError.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace baker {

std::string readSource(const Path& file) {
    auto bytes = engine::readFile(file);
    if (!bytes)
        throw BakeError(file, "cannot be read");
    return std::move(*bytes);
}

std::vector<Path> listFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (!hidden && entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    // Directory order is unspecified, and the order of files counts in a job's fingerprint.
    std::ranges::sort(files);
    return files;
}

pugi::xml_document readXml(const Path& file) {
    const std::string text = readSource(file);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto before = std::string_view(text).substr(0, static_cast<std::size_t>(result.offset));
        throw BakeError(file, 1 + static_cast<int>(std::ranges::count(before, '\n')), result.description());
    }
    return document;
}

std::string toString(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ");
    return std::move(text).str();
}

bool isValidUtf8(std::string_view text) {
    // Text passes only if decoding and encoding it again give back the same bytes.
    return engine::unicode::encode(engine::unicode::decode(text)) == text;
}

} // namespace baker
