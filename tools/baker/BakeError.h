#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace baker {

/// A fault in a source file, worded like a compiler's message so that editors can jump to it.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}

    BakeError(const std::filesystem::path& file, int line, const std::string& problem)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + problem) {}
};

} // namespace baker
