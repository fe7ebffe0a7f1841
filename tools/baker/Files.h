#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace baker {

using Path = std::filesystem::path;

/// Throws a BakeError when the file cannot be read.
std::string readSource(const Path& file);

/// The folder's files with this extension, sorted by name; none when there is no such folder.
std::vector<Path> listFiles(const Path& folder, std::string_view extension);

/// Throws a BakeError with the line of the first syntax error.
pugi::xml_document readXml(const Path& file);

std::string toString(const pugi::xml_document& document);

bool isValidUtf8(std::string_view text);

} // namespace baker
