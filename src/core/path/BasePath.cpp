/*
 * Maps an asset type to one of the folder methods, each of which puts its folder in front of the
 * name. Whether the file exists is not checked.
 */
#include "core/path/BasePath.h"

#include <stdexcept>

namespace quorvane {

std::string BasePath::getPath(const std::string& name, AssetType type) const {
    switch (type) {
    case AssetType::FONT_TYPE: return getFont(name);
    case AssetType::LOADING_TYPE: return getLoading(name);
    case AssetType::MISC_TYPE: return getBaseAssetPath(name);
    case AssetType::SCALED_TYPE: return getScaledGfxPath(name);
    case AssetType::NO_SCALE_TYPE: return getNoDPI(name);
    // Sounds have no folder here, so they reach the throw as an unlisted value would: "Unknown
    // type:3".
    case AssetType::SOUND_TYPE: break;
    }
    throw std::invalid_argument("Unknown type:" + std::to_string(static_cast<int>(type)));
}

// Gives an empty path for every name, since no scaled folder is known at this level.
std::string BasePath::getScaledGfxPath(const std::string&) const {
    return {};
}

std::string BasePath::getLoading(const std::string& name) const {
    return LOADING_ASSET_FOLDER_PATH + name;
}

std::string BasePath::getNoDPI(const std::string& name) const {
    return NODPI_ASSET_FOLDER_PATH + name;
}

std::string BasePath::getFont(const std::string& name) const {
    return ASSET_FONT_PATH + name;
}

std::string BasePath::getBaseAssetPath(const std::string& name) const {
    return ASSET_ROOT_PATH + name;
}

} // namespace quorvane
