#pragma once

#include "core/path/IPath.h"

namespace quorvane {

/// The folders that all density classes share. Each class derives from it and puts its own folder into the paths of
/// scaled pictures and bitmap fonts; this base alone knows no such folder, so it is never used on its own.
class BasePath : public IPath {
public:
    static inline const std::string ASSET_ROOT_PATH = "assets/";
    static inline const std::string ASSET_GFX_PATH = ASSET_ROOT_PATH + "gfx/";
    static inline const std::string ASSET_FONT_PATH = ASSET_ROOT_PATH + "font/";
    static inline const std::string NODPI_ASSET_FOLDER_PATH = ASSET_GFX_PATH + "NODPI/";
    static inline const std::string LOADING_ASSET_FOLDER_PATH = ASSET_GFX_PATH + "Loading/";

    std::string getPath(const std::string& name, AssetType type) const override;
    /// Empty: scaled pictures exist only in the folder of a class.
    std::string getScaledGfxPath(const std::string& name) const override;
    std::string getLoading(const std::string& name) const override;
    std::string getNoDPI(const std::string& name) const override;
    std::string getFont(const std::string& name) const override;
    std::string getBaseAssetPath(const std::string& name) const;

protected:
    BasePath() = default;
};

} // namespace quorvane
