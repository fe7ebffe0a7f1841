#pragma once

#include "core/ScreenMetrics.h"
#include "core/loading/AssetList.h"

namespace quorvane {

/// Where asset files lie for one screen-density class, relative to the installed files.
class BasePath {
public:
    static inline const std::string ASSET_ROOT_PATH = "assets/";
    static inline const std::string ASSET_GFX_PATH = ASSET_ROOT_PATH + "gfx/";
    static inline const std::string ASSET_FONT_PATH = ASSET_ROOT_PATH + "font/";
    static inline const std::string NODPI_ASSET_FOLDER_PATH = ASSET_GFX_PATH + "NODPI/";
    static inline const std::string LOADING_ASSET_FOLDER_PATH = ASSET_GFX_PATH + "Loading/";

    explicit BasePath(const DensityClass& densityClass) : _folder(densityClass.folder) {}

    /// Throws for a type that has no folder.
    std::string getPath(const std::string& name, AssetType type) const;

    std::string getScaledGfxPath(const std::string& name) const { return ASSET_GFX_PATH + _folder + name; }
    std::string getFont(const std::string& name) const { return ASSET_FONT_PATH + _folder + name; }
    static std::string getLoading(const std::string& name) { return LOADING_ASSET_FOLDER_PATH + name; }
    static std::string getNoDPI(const std::string& name) { return NODPI_ASSET_FOLDER_PATH + name; }
    static std::string getBaseAssetPath(const std::string& name) { return ASSET_ROOT_PATH + name; }

private:
    std::string _folder;
};

} // namespace quorvane
