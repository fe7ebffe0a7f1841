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
    case AssetType::SOUND_TYPE: break;
    }
    throw std::invalid_argument("Unknown type:" + std::to_string(static_cast<int>(type)));
}

} // namespace quorvane
