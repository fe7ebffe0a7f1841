#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The four kinds of folder that the game knows.
struct Directories {
    /// The installed, read-only files.
    std::filesystem::path application;
    /// The game's own files for this player.
    std::filesystem::path storage;
    std::filesystem::path documents;
    std::filesystem::path home;

    /// Works the folders out (see RuntimeOptions) and creates the storage; throws when it cannot be written.
    static Directories prepare(const std::string& applicationName, const std::filesystem::path& dataDir,
                               const std::filesystem::path& applicationDir);
};

/// share/<applicationName> beside the folder of the running program.
std::filesystem::path installedFilesDir(const std::string& applicationName);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

enum class FileAccess { Normal, OwnerOnly };

/// Replaces the file so that a crash leaves either the old or the new content, creating its folder if need be.
/// Throws an error that names the file.
void writeFileAtomically(const std::filesystem::path& file, std::string_view content,
                         FileAccess access = FileAccess::Normal);

/// Renames a damaged file to a free name ending in ".damaged" or ".damaged-N". False when it could not be moved.
bool setAside(const std::filesystem::path& file);

/// Keeps other processes out of a folder for as long as it lives.
class FolderLock {
public:
    /// Throws when another process holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

} // namespace engine
