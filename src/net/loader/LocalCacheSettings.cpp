/*
 * Turns web addresses into relative file paths below the storage folder. `encode` builds such a
 * path and has it checked by `confine`, which also takes paths from elsewhere.
 */
#include "net/loader/LocalCacheSettings.h"

#include "engine/runtime/Digest.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Runtime.h"

namespace quorvane {

const std::filesystem::path& LocalCacheSettings::workingDirectory() {
    return engine::runtime().directories().storage;
}

std::optional<std::filesystem::path> LocalCacheSettings::encode(std::string_view url) {
    constexpr std::string_view AFTER_SCHEME = "://";
    const auto schemeEnd = url.find(AFTER_SCHEME);
    if (schemeEnd == url.npos)
        return std::nullopt;
    url.remove_prefix(schemeEnd + AFTER_SCHEME.size());

    const auto lastSlash = url.rfind('/');
    if (lastSlash == url.npos)
        return std::nullopt;
    const std::filesystem::path folder = url.substr(0, lastSlash + 1);
    // For host/a/b.png after the scheme, the result is host/a/ followed by the digest of "b.png".
    return confine(folder / engine::md5Hex(url.substr(lastSlash + 1)));
}

std::optional<std::filesystem::path> LocalCacheSettings::confine(const std::filesystem::path& path) {
    // Normalizing moves any surplus ".." to the front, so checking the first element is enough:
    // a/../b becomes b and passes, a/../../b becomes ../b and is refused.
    auto normal = path.lexically_normal();
    if (normal.empty() || normal.is_absolute() || *normal.begin() == ".." ||
        path.native().find('\0') != std::string::npos)
        return std::nullopt;
    return normal;
}

} // namespace quorvane
