#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace quorvane {

/// Where pictures from the web have their local copies.
class LocalCacheSettings {
public:
    LocalCacheSettings() = delete;

    static const std::filesystem::path& workingDirectory();

    /// The copy's path within the working directory: the host and the folders of the address, then the MD5 digest of
    /// its last segment. Nothing for an address whose path would lead elsewhere.
    static std::optional<std::filesystem::path> encode(std::string_view url);
    /// The path in its shortest form, or nothing when it leads out of the folder that it starts in.
    static std::optional<std::filesystem::path> confine(const std::filesystem::path& path);
};

} // namespace quorvane
