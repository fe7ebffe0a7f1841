/*
 * Works out where the player's files live and reads, replaces, sets aside and locks them through
 * the file system and POSIX calls. Preparing the directories creates the storage folder alone; the
 * documents and home paths are only named. A write goes to a draft beside the target and takes the
 * target's name once its data is on disk. Failures to prepare, write or lock are thrown, while
 * reading and setting aside report them in the return value.
 */
#include "engine/runtime/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {
namespace {

// A variable that is unset, empty or holds a relative path counts as missing.
fs::path fromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? fs::path(value) : fallback;
}

/// The desktop names its documents folder in a line such as XDG_DOCUMENTS_DIR="$HOME/Dokumenty".
fs::path documentsDir(const fs::path& home) {
    constexpr std::string_view KEY = "XDG_DOCUMENTS_DIR=\"";
    constexpr std::string_view HOME = "$HOME/";
    std::ifstream userDirs(fromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(userDirs, line);) {
        if (!line.starts_with(KEY) || !line.ends_with('"'))
            continue;
        const std::string value = line.substr(KEY.size(), line.size() - KEY.size() - 1);
        // With home /home/ann, "$HOME/Dokumenty" gives /home/ann/Dokumenty. An absolute value such
        // as /data/docs replaces home altogether, as joining paths does.
        return home / (value.starts_with(HOME) ? value.substr(HOME.size()) : value);
    }
    return home / "Documents";
}

// One write may take only part of the content, so the rest is offered again; an interrupted call
// removes nothing and is retried.
bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(written < 0 ? 0 : static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

Directories Directories::prepare(const std::string& applicationName, const fs::path& dataDir,
                                 const fs::path& applicationDir) {
    Directories result;
    result.application = applicationDir.empty() ? installedFilesDir(applicationName) : applicationDir;
    if (dataDir.empty()) {
        result.home = fromEnvironment("HOME", fs::current_path());
        result.storage = fromEnvironment("XDG_DATA_HOME", result.home / ".local/share") / applicationName;
        result.documents = documentsDir(result.home);
    } else {
        result.storage = fs::absolute(dataDir);
        result.home = result.storage / "home";
        result.documents = result.storage / "documents";
    }

    std::error_code error;
    fs::create_directories(result.storage, error);
    // Creating a folder that exists already succeeds even when it is read-only, so the right to
    // make files in it is checked separately.
    if (!error && ::access(result.storage.c_str(), W_OK | X_OK) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        throw std::system_error(error, "Cannot write to the data folder " + result.storage.string());
    return result;
}

fs::path installedFilesDir(const std::string& applicationName) {
    // A program at /usr/bin/game finds its files in /usr/share/<applicationName>, whatever the
    // working directory is.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / applicationName;
}

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    // A file that has become shorter since its size was taken fails the read, and so gives nothing
    // rather than a padded text.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return content;
}

void writeFileAtomically(const fs::path& file, std::string_view content, FileAccess access) {
    std::error_code ignored; // A folder that cannot be made shows when the file is opened.
    fs::create_directories(file.parent_path(), ignored);

    // The draft stays in the target's folder because a rename cannot cross file systems. One left
    // by a crash is removed first, or O_EXCL would refuse to create it.
    const fs::path draft = file.string() + ".new";
    ::unlink(draft.c_str());
    const int descriptor =
        ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == FileAccess::OwnerOnly ? 0600 : 0666);
    // The order matters: the data must reach the disk before the rename, or a power cut could
    // leave the new name on incomplete content.
    const bool replaced = descriptor >= 0 && writeAll(descriptor, content) && ::fdatasync(descriptor) == 0 &&
                          ::rename(draft.c_str(), file.c_str()) == 0;
    // Saved at once, since close and unlink may overwrite errno.
    const int reason = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    if (!replaced) {
        ::unlink(draft.c_str());
        throw std::system_error(reason, std::generic_category(), "Cannot write " + file.string());
    }
}

bool setAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    // Renaming would silently replace an existing file, so earlier copies are stepped over: with
    // .damaged and .damaged-2 taken, the name ends in .damaged-3.
    for (int n = 2; fs::exists(aside, error); ++n)
        aside = file.string() + ".damaged-" + std::to_string(n);
    fs::rename(file, aside, error);
    return !error;
}

FolderLock::FolderLock(const fs::path& folder) : _descriptor(::open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (_descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot open " + folder.string());
    // LOCK_NB fails at once instead of waiting for the holder. The descriptor is closed by hand
    // before the throw because a constructor that throws never reaches the destructor.
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(_descriptor);
        throw std::runtime_error("The data folder " + folder.string() + " is in use by another running game");
    }
}

FolderLock::~FolderLock() {
    ::close(_descriptor);
}

} // namespace engine
